#include "ui/common/spin_button.h"

#include "ui/common/widgets.h"

#include <QBoxLayout>
#include <QToolButton>

SpinButton::SpinButton(Qt::Orientation orientation, QWidget* parent) : QWidget(parent)
{
    const bool upright = orientation == Qt::Vertical;
    auto* arrows = new QBoxLayout(upright ? QBoxLayout::BottomToTop : QBoxLayout::LeftToRight, this);
    arrows->setContentsMargins({});
    arrows->setSpacing(0);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    const auto addArrow = [&](const char* name, Qt::ArrowType direction, void (SpinButton::*signal)()) {
        auto* arrow = Named<QToolButton>(name);
        arrow->setArrowType(direction);
        arrow->setAutoRepeat(true);
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setFixedSize(upright ? QSize(20, 12) : QSize(15, 19));
        connect(arrow, &QToolButton::pressed, this, signal);
        arrows->addWidget(arrow);
    };
    addArrow("btnDown", upright ? Qt::DownArrow : Qt::LeftArrow, &SpinButton::SpinDown);
    addArrow("btnUp", upright ? Qt::UpArrow : Qt::RightArrow, &SpinButton::SpinUp);
}
