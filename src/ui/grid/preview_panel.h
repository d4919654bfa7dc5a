#pragma once

#include "core/document/event_row.h"
#include "core/textlayout/font_cache.h"

#include <QDateTime>
#include <QImage>
#include <QWidget>

class EditPanel;
struct Settings;
struct SubtitleLayout;

/// Where the play frame begins in a widget of this width: it is centred, pixel for pixel.
[[nodiscard]] int PlayFrameLeft(const Settings& settings, int width);

/// Where the preview of a text begins, from the left edge of a play frame of this width.
[[nodiscard]] int PreviewLeft(const SubtitleLayout& layout, int frameWidth);

/// pnlPreview: what the edit panel holds, as it will play.
class PreviewPanel : public QWidget {
public:
    PreviewPanel(const Settings& settings, const EditPanel& panel);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// A picture file as it was when it was read.
    struct Picture {
        QString path;
        QDateTime modified;
        QImage image;
    };

    void DrawPreview(QPainter& painter);
    void drawText(QPainter& painter, const EventRow& event);
    void drawPicture(QPainter& painter, const EventRow& event);

    const Settings& settings_;
    const EditPanel& panel_;
    FontCache fonts_;
    Picture imgPreview_;
};
