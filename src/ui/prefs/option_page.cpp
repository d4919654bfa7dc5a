#include "ui/prefs/option_page.h"

#include "ui/common/screen_fit.h"
#include "ui/common/widgets.h"
#include "ui/prefs/arrangement.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>

namespace {

constexpr int NumberDigits = 7;

/// The help panel: wide enough for the longest help text in a few lines, and where the screen has less room,
/// narrower and as much taller as its text needs.
class HelpPanel : public QLabel {
public:
    HelpPanel() : QLabel("Right-clicking on an option's label displays help")
    {
        setObjectName("pnlHelp");
        setTextFormat(Qt::PlainText);
        setWordWrap(true);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        setMargin(Margin);
    }

    [[nodiscard]] QSize sizeHint() const override
    {
        const int wide = Columns * fontMetrics().averageCharWidth() + 2 * (Margin + frameWidth());
        return {wide, heightForWidth(wide)};
    }

    [[nodiscard]] QSize minimumSizeHint() const override
    {
        const int narrow = NarrowestColumns * fontMetrics().averageCharWidth() + 2 * (Margin + frameWidth());
        return {narrow, heightForWidth(narrow)};
    }

    [[nodiscard]] int heightForWidth(int width) const override
    {
        return std::max(Lines * fontMetrics().lineSpacing() + 2 * (Margin + frameWidth()),
                        QLabel::heightForWidth(width));
    }

private:
    // Room for the longest help text.
    static constexpr int Columns = 80;
    static constexpr int Lines = 5;
    static constexpr int NarrowestColumns = 24;
    static constexpr int Margin = 4;
};

} // namespace

OptionPage::OptionPage(Workspace& workspace) : workspace_(workspace), pnlHelp(new HelpPanel) {}

QCheckBox* OptionPage::tick(const TickOption& option)
{
    auto* control = box({option.name, option.caption, option.help}, settings().*option.setting);
    onStore(
        [control, setting = option.setting](Settings& stored) { stored.*setting = control->isChecked(); });
    return control;
}

QLayout* OptionPage::ticks(std::initializer_list<TickOption> options)
{
    auto* column = Down();
    for (const TickOption& option : options)
        column->addWidget(tick(option));
    return column;
}

QCheckBox* OptionPage::box(const Captioned& box, bool ticked)
{
    auto* control = Named<QCheckBox>(box.name, box.caption);
    control->setChecked(ticked);
    if (box.help)
        explain(control, box.help);
    return control;
}

QButtonGroup* OptionPage::choice(const std::vector<Captioned>& options, int chosen)
{
    auto* group = new QButtonGroup(this);
    for (int id = 0; const Captioned& option : options) {
        auto* control = Named<QRadioButton>(option.name, option.caption);
        control->setChecked(id == chosen);
        group->addButton(control, id++);
        if (option.help)
            explain(control, option.help);
    }
    return group;
}

QLineEdit* OptionPage::number(const char* name, const QString& text, void (*store)(Settings&, QStringView))
{
    auto* control = Named<QLineEdit>(name, text);
    control->setFixedWidth(NumberDigits * fontMetrics().horizontalAdvance(u'0'));
    onStore([control, store](Settings& stored) { store(stored, control->text()); });
    return control;
}

QLabel* OptionPage::label(const Captioned& label, QWidget* control)
{
    auto* caption = LabelFor(control, label.caption);
    caption->setObjectName(label.name);
    if (label.help)
        explain(caption, label.help);
    return caption;
}

void OptionPage::explain(QWidget* control, const QString& help, QEvent::Type when)
{
    help_.push_back({control, when, help});
    control->installEventFilter(this);
}

void OptionPage::showHelp(const QString& help)
{
    ShowInSight(*pnlHelp, help);
}

void OptionPage::arrange(QLayout* controls)
{
    setLayout(Down(controls, Stretch(), pnlHelp));
}

void OptionPage::store() const
{
    for (const Store& store : stores_)
        store(workspace_.settings);
}

bool OptionPage::eventFilter(QObject* watched, QEvent* event)
{
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (mouse && mouse->button() != Qt::RightButton)
        return false;
    for (const HelpEntry& entry : help_)
        if (entry.control == watched && entry.when == event->type() && entry.control->isEnabled())
            showHelp(entry.text);
    return false;
}

QLayout* OptionsOf(const QButtonGroup* choice)
{
    auto* column = Down();
    for (QAbstractButton* option : choice->buttons())
        column->addWidget(option);
    return column;
}

void OfferOnlyChosen(const QButtonGroup* choice)
{
    for (QAbstractButton* option : choice->buttons())
        option->setEnabled(option->isChecked());
}

void FollowTick(QCheckBox* box, const std::function<void(bool)>& follow)
{
    follow(box->isChecked());
    QObject::connect(box, &QCheckBox::toggled, box, follow);
}

void EnableWith(QCheckBox* box, const QList<QWidget*>& controls)
{
    for (QWidget* control : controls)
        FollowTick(box, [control](bool ticked) { control->setEnabled(ticked); });
}
