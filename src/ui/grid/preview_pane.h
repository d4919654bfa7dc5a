#pragma once

#include "core/editing/field.h"

#include <QWidget>

class EditPanel;
class QBoxLayout;
class QLabel;
class QStackedLayout;
class Script;
class SpinButton;
struct Settings;

/// All that stands between the edit panel and the grid: the split row, the preview, the ruler and the margin
/// row. WAV timing brings its own widgets here.
class PreviewPane : public QWidget {
    Q_OBJECT

public:
    PreviewPane(const Settings& settings, Script& script, EditPanel& panel);

    /// Call once. The pane owns all three; the caller shows and hides the two rows of buttons.
    void addWavControls(QWidget* waveformView, QWidget* pnlKPlay, QWidget* pnlGridPlay);

    /// The waveform in place of the preview, under this caption.
    void showWaveform(const QString& caption);
    void showPreview();

    /// It is bold while the waveform has the keyboard.
    void setCaptionBold(bool bold);

    /// The split spinner, and the two margin spinners.
    void setSplitEnabled(bool enabled);
    void setMarginsEnabled(bool enabled);

    /// The pane's height around a preview of this height, at this width of the pane.
    [[nodiscard]] int heightForPreview(int previewHeight, int width) const;

signals:
    /// The preview is to grow (1) or to shrink (-1) by a row of the grid.
    void splitStepped(int rows);

private:
    void spinMargin(Field field, int step);

    Script& script_;
    EditPanel& panel_;
    SpinButton* spnHeight_;
    SpinButton* spnMarginL_;
    SpinButton* spnMarginR_;
    QLabel* lblPreview_;
    /// Where each row of play buttons goes: between a spinner with its label and the row's end.
    QBoxLayout* splitMiddle_;
    QBoxLayout* marginMiddle_;
    QStackedLayout* pictures_;
};
