#pragma once

#include <QTableView>

class Script;
struct Settings;

/// Grid1: a view of the script's rows. It follows the script's signals by itself.
class EventGrid : public QTableView {
    Q_OBJECT

public:
    EventGrid(Settings& settings, Script& script);

    /// Shows the font, row height, columns and overlap flags that the settings now ask for.
    void applySettings();

    /// Scrolls the current row onto the page; with `stepOne`, by one row when it is just below it.
    void ShowCurrentRow(bool stepOne = true);

private:
    Settings& settings_;
    Script& script_;
};
