#pragma once

#include "core/styles/style_tables.h"

#include <QDialog>

class QListWidget;
class QPushButton;

/// The style manager: the library beside the script's own styles. Its changes take effect at once.
class frmStyles : public QDialog {
    Q_OBJECT

public:
    frmStyles(QWidget* parent, StyleTables tables);

signals:
    void stylesChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void arrange();
    void btnNew_Click();
    void btnEdit_Click();
    void btnCopy_Click();
    void btnDelete_Click();

    /// Whether the style was stored.
    bool edit(int index, const StyleDef& style);

    void makeCurrent(StyleList which);
    void showStyles(int selected);
    void enableButtons();
    [[nodiscard]] QListWidget& list(StyleList which) const;

    /// In the current list; -1 for none.
    [[nodiscard]] int selectedIndex() const;

    StyleTables tables_;
    StyleList CurrentStyleList_ = StyleList::Local;
    QListWidget* lstLocal;
    QListWidget* lstScript;
    QPushButton* btnNew;
    QPushButton* btnEdit;
    QPushButton* btnCopy;
    QPushButton* btnDelete;
};
