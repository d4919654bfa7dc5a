#pragma once

#include <QGroupBox>

class QCheckBox;
class QLineEdit;

/// A frame of the Find and Replace dialogs: a text box, all selected, with check boxes below it.
class SearchBox : public QGroupBox {
public:
    SearchBox(const QString& title, const char* name, const QString& text);

    QCheckBox* addCheckBox(const char* name, const QString& caption, bool ticked);
    [[nodiscard]] QString text() const;

private:
    QLineEdit* box_;
};
