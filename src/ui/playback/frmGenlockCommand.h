#pragma once

#include "core/playback/genlock.h"

#include <QDialog>

class QListWidget;

/// Asks which genlock action a Command event is to carry.
class frmGenlockCommand : public QDialog {
public:
    frmGenlockCommand(QWidget* parent, std::optional<GenlockCommand> preset);

    [[nodiscard]] const GenlockCommand& chosen() const;

private:
    QListWidget* lstCommands_;
};
