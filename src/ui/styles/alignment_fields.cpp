#include "ui/styles/alignment_fields.h"

#include "ui/common/widgets.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QRadioButton>

namespace {

constexpr int Left = 1;
constexpr int Centre = 2;
constexpr int Right = 3;
constexpr int Bottom = 0;
constexpr int Top = 4;
constexpr int Middle = 8;

struct Option {
    const char* name;
    const char* caption;
    int value;
};

QGroupBox* OptionFrame(const QString& title, QButtonGroup& group, std::initializer_list<Option> options)
{
    auto* frame = new QGroupBox(title);
    auto* column = new QVBoxLayout(frame);
    for (const Option& option : options) {
        auto* button = Named<QRadioButton>(option.name, option.caption);
        column->addWidget(button);
        group.addButton(button, option.value);
    }
    return frame;
}

} // namespace

AlignmentFields::AlignmentFields(int alignment)
{
    auto* frames = new QHBoxLayout(this);
    frames->setContentsMargins({});
    frames->addWidget(OptionFrame(
        "Alignment", horizontal_,
        {{"optLeft", "Le&ft", Left}, {"optCentre", "Ce&ntre", Centre}, {"OptRight", "R&ight", Right}}));
    frames->addWidget(OptionFrame("Type", vertical_,
                                  {{"optTopTitle", "&TopTitle", Top},
                                   {"optMidTitle", "&MidTitle", Middle},
                                   {"optSubtitle", "Su&btitle", Bottom}}));

    // A file may hold any number.
    horizontal_.button((alignment & Left) != 0 ? alignment & Right : Centre)->setChecked(true);
    vertical_.button((alignment & Top) != 0 ? Top : alignment & Middle)->setChecked(true);
}
