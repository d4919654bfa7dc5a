#include "ui/editing/search_box.h"

#include "ui/common/widgets.h"
#include "ui/grid/single_line.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLineEdit>

SearchBox::SearchBox(const QString& title, const char* name, const QString& text)
    : QGroupBox(title),
      box_(Named<QLineEdit>(name, text))
{
    auto* column = new QVBoxLayout(this);
    column->addWidget(box_);
    HoldOneLine(*box_);
    box_->setMinimumWidth(45 * fontMetrics().averageCharWidth());
    box_->selectAll();
}

QCheckBox* SearchBox::addCheckBox(const char* name, const QString& caption, bool ticked)
{
    auto* checkBox = Named<QCheckBox>(name, caption);
    checkBox->setChecked(ticked);
    layout()->addWidget(checkBox);
    return checkBox;
}

QString SearchBox::text() const
{
    return box_->text();
}
