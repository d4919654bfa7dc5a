#pragma once

#include "core/script/converter.h"

#include <QWidget>

class QLabel;
struct Devices;

/// Stands in front of its parent while the converter runs, so that the windows are painted and take no input.
/// Closing it stops the converter: one that hangs must not take the open script with it.
class frmConverting : public QWidget {
    Q_OBJECT

public:
    enum class Outcome { Converted, Failed, Cancelled };

    /// Deletes the error log, which then collects the complaints of all the conversions.
    frmConverting(QWidget* parent, Devices& devices);

    /// Returns when the converter has ended.
    [[nodiscard]] Outcome ExecCommand(const Conversion& conversion);

signals:
    void cancelled();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Converter converter_;
    Processes& processes_;
    QLabel* lblSource;
};

/// Runs one conversion and reports a failure. Returns whether it succeeded.
[[nodiscard]] bool ConvertScript(QWidget* parent, Devices& devices, const Conversion& conversion);
