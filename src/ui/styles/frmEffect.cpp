#include "ui/styles/frmEffect.h"

#include "ui/common/widgets.h"
#include "ui/styles/number_box.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QListWidget>

namespace {

/// In the order of EffectKind.
QStringList EffectNames()
{
    return {"<none>", "Karaoke", "Scroll up", "Banner"};
}

/// The dialog knows an effect only by its exact name, and a scroll's values only as far as they are complete.
TransitionEffect PresetFor(const QString& cell)
{
    if (!EffectNames().contains(cell.section(u';', 0, 0)))
        return {};
    TransitionEffect effect = ParseEffect(cell);
    if (const qsizetype values = cell.count(u';'); effect.kind == EffectKind::ScrollUp && values < 3)
        return {.kind = effect.kind, .delay = values == 2 ? effect.delay : 0};
    return effect;
}

} // namespace

frmEffect::frmEffect(QWidget* parent, const QString& cell)
    : QDialog(parent),
      lstEffect(Named<QListWidget>("lstEffect")),
      values_(new QFormLayout)
{
    setObjectName("frmEffect");
    setWindowTitle("Effect");

    const TransitionEffect preset = PresetFor(cell);
    const auto addValue = [this](const char* name, const QString& caption, double value) {
        auto* box = Named<NumberBox>(name, FormatEffectNumber(value));
        values_->addRow(caption, box);
        return box;
    };
    txtDelay = addValue("txtDelay", "&Delay", preset.delay);
    txtScrollY1 = addValue("txtScrollY1", "Scroll &Start Y", preset.startY);
    txtScrollY2 = addValue("txtScrollY2", "Scroll &End Y", preset.endY);
    lstEffect->addItems(EffectNames());
    lstEffect->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    lstEffect->setMinimumWidth(2 * lstEffect->sizeHintForColumn(0));

    auto* cells = new QGridLayout(this);
    cells->setSizeConstraint(QLayout::SetFixedSize);
    cells->addWidget(lstEffect, 0, 0);
    cells->addLayout(values_, 0, 1);
    QDialogButtonBox* buttons = OkCancelButtons(this);
    cells->addWidget(buttons, 1, 0, 1, 2);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(lstEffect, &QListWidget::doubleClicked, this, &QDialog::accept);
    connect(lstEffect, &QListWidget::currentRowChanged, this, &frmEffect::lstEffect_Click);
    lstEffect->setCurrentRow(static_cast<int>(preset.kind));
}

TransitionEffect frmEffect::chosenEffect() const
{
    return {static_cast<EffectKind>(lstEffect->currentRow()), txtDelay->number(), txtScrollY1->number(),
            txtScrollY2->number()};
}

void frmEffect::lstEffect_Click()
{
    const EffectKind kind = chosenEffect().kind;
    for (NumberBox* box : {txtDelay, txtScrollY1, txtScrollY2}) {
        const bool used = kind == EffectKind::ScrollUp || (kind == EffectKind::Banner && box == txtDelay);
        box->setEnabled(used);
        values_->labelForField(box)->setEnabled(used);
    }
}
