#include "ui/grid/type_buttons.h"

#include "ui/common/widgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

namespace {

constexpr struct {
    EventType type;
    const char* name;
    const char* toolTip;
} Buttons[] = {
    {EventType::Dialogue, "optDialogue", "Dialogue event (displays text)"},
    {EventType::Comment, "optComment", "Comment event (info only)"},
    {EventType::Build, "optBuild", "Build event (multiple titles/pictures)"},
    {EventType::Picture, "optPicture", "Picture event (displays a graphic file)"},
    {EventType::Sound, "optSound", "Sound event (plays a wav file)"},
    {EventType::Movie, "optMovie", "Movie event (plays an avi file)"},
    {EventType::Command, "optCommand", "Command event (executes a special effect or an external program)"},
};

} // namespace

TypeButtons::TypeButtons() : pnlType_(Named<QLabel>("pnlType"))
{
    auto* cells = new QGridLayout(this);
    cells->setContentsMargins({});
    cells->setSpacing(0);
    cells->addWidget(pnlType_, 0, 0, 1, std::size(Buttons));
    int column = 0;
    for (const auto& entry : Buttons) {
        auto* button = Named<QToolButton>(entry.name);
        button->setIcon(QIcon(QString(":/types/%1.svg").arg(NameOf(entry.type).name)));
        button->setToolTip(entry.toolTip);
        button->setAccessibleName(NameOf(entry.type).name);
        button->setCheckable(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(23, 23);
        buttons_.addButton(button, static_cast<int>(entry.type));
        cells->addWidget(button, 1, column++);
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // The type shown changes only once the click has been let through, so that one that is refused changes
    // nothing, and what is entered before it keeps the type shown.
    connect(&buttons_, &QButtonGroup::idClicked, this, [this](int clicked) {
        showType(shown_);
        emit this->clicked(static_cast<EventType>(clicked));
    });
    showType(EventType::Dialogue);
}

EventType TypeButtons::type() const
{
    return static_cast<EventType>(buttons_.checkedId());
}

void TypeButtons::showType(EventType type)
{
    if (type == EventType::None)
        return;
    shown_ = type;
    buttons_.button(static_cast<int>(type))->setChecked(true);
    pnlType_->setText(u' ' + QString(NameOf(type).name));
}
