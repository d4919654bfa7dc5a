#include "ui/grid/event_form.h"

#include "core/base/text.h"
#include "core/editing/margin_fields.h"
#include "core/settings/settings.h"
#include "ui/common/fixed_field.h"
#include "ui/common/widgets.h"
#include "ui/common/wrapping_row.h"
#include "ui/grid/name_box.h"
#include "ui/grid/style_box.h"
#include "ui/grid/text_box.h"
#include "ui/grid/type_buttons.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedLayout>

namespace {

constexpr std::array MarginFields = {Field::MarginL, Field::MarginR, Field::MarginV};
constexpr int MarginPrefixLength = 2;
constexpr int Gap = 4;

/// As wide as its caption, so that the panel fits the smallest window.
QPushButton* Button(const char* name, const QString& caption, const QString& toolTip = {})
{
    auto* button = Named<QPushButton>(name, caption);
    button->setToolTip(toolTip);
    button->setAutoDefault(true); // Enter presses it while it has the keyboard.
    button->setFixedWidth(button->fontMetrics().size(Qt::TextShowMnemonic, caption).width() + 4 * Gap);
    return button;
}

QLayout* Labelled(const QString& caption, std::initializer_list<QWidget*> controls)
{
    auto* line = new QHBoxLayout;
    line->setSpacing(Gap);
    for (QWidget* control : controls)
        line->addWidget(control);
    auto* group = new QVBoxLayout;
    group->setSpacing(0);
    group->addWidget(LabelFor(*controls.begin(), caption));
    group->addLayout(line);
    return group;
}

} // namespace

EventForm::EventForm(const Settings& settings)
    : typeButtons(new TypeButtons),
      cmbStyle(Named<StyleBox>("cmbStyle")),
      cmbName(Named<NameBox>("cmbName")),
      txtText(Named<TextBox>("txtText", settings)),
      btnEffect(Button("btnEffect", "E&ffect...")),
      btnCancelEffect(Button("btnCancelEffect", "X", "Cancel effect")),
      btnOverride(Button("btnOverride", "Style o&verride...")),
      btnNoOverride(Button("btnNoOverride", "&Cancel overrides")),
      btnKReset(Button("btnKReset", "Reset Karaoke")),
      btnBrowse(Button("btnBrowse", "...", "Browse for picture, sound, movie or command files")),
      settings_(settings),
      timeFields_{Named<FixedField>("mskStart", TimePattern), Named<FixedField>("mskEnd", TimePattern),
                  Named<FixedField>("mskDur", DurationPattern)},
      marginFields_{Named<FixedField>("mskLeft", "L:####"), Named<FixedField>("mskRight", "R:####"),
                    Named<FixedField>("mskBottom", "V:####")},
      pnlEffect_(Named<QLabel>("pnlEffect")),
      frames_(new QStackedLayout)
{
    auto* textLine = new QHBoxLayout;
    textLine->addWidget(txtText);
    textLine->addWidget(btnKReset);
    textLine->addWidget(btnBrowse);

    auto* lines = new QVBoxLayout(this);
    lines->setContentsMargins({});
    lines->setSpacing(Gap);
    lines->addLayout(frames_);
    lines->addLayout(textLine);
    frames_->addWidget(layOutFields());
    orderTabs();

    for (const Field field : {Field::Start, Field::End})
        fixedField(field).allowScriptTimes();
    for (const auto& fields : {timeFields_, marginFields_}) {
        for (FixedField* field : fields)
            connect(field, &QLineEdit::textChanged, this, &EventForm::changed);
    }
    connect(cmbStyle, &QComboBox::currentIndexChanged, this, &EventForm::changed);
    connect(txtText, &QLineEdit::textChanged, this, &EventForm::changed);
}

QWidget* EventForm::layOutFields()
{
    for (QComboBox* box : std::array<QComboBox*, 2>{cmbStyle, cmbName}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(4);
    }
    pnlEffect_->setTextFormat(Qt::PlainText);
    pnlEffect_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    pnlEffect_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Room for an effect's name and its first numbers, where the row is narrow and goes on in lines below.
    constexpr int effectColumns = 16;
    pnlEffect_->setMinimumWidth(effectColumns * pnlEffect_->fontMetrics().averageCharWidth() +
                                2 * pnlEffect_->frameWidth());

    // On a narrow screen the type buttons and the override buttons go on in a line of their own.
    auto* upper = new WrappingRow(Gap);
    upper->addGroup(Labelled("&Start", {&editor(Field::Start)}));
    upper->addGroup(Labelled("&End", {&editor(Field::End)}));
    upper->addGroup(Labelled("&Duration", {&editor(Field::Dur)}));
    upper->addGroup(Labelled("Style", {cmbStyle}), 1);
    upper->addGroup(Labelled("Name", {cmbName}), 1);
    upper->addGroup(typeButtons);

    auto* lower = new WrappingRow(Gap);
    lower->addGroup(
        Labelled("Ma&rgin Overrides (pixels)", {marginFields_[0], marginFields_[1], marginFields_[2]}));
    auto* effect = new QHBoxLayout;
    effect->addWidget(btnEffect);
    effect->addWidget(pnlEffect_, 1);
    effect->addWidget(btnCancelEffect);
    lower->addGroup(effect, 1);
    auto* overrides = new QHBoxLayout;
    overrides->addWidget(btnOverride);
    overrides->addWidget(btnNoOverride);
    lower->addGroup(overrides);

    auto* frmeEdit = Named<QWidget>("frmeEdit");
    auto* lines = new QVBoxLayout(frmeEdit);
    lines->setContentsMargins({});
    lines->setSpacing(Gap);
    lines->addLayout(upper);
    lines->addLayout(lower);
    lines->addStretch();
    return frmeEdit;
}

void EventForm::orderTabs()
{
    QWidget* previous = timeFields_[0];
    for (QWidget* control :
         std::initializer_list<QWidget*>{timeFields_[1], timeFields_[2], cmbStyle, cmbName, marginFields_[0],
                                         marginFields_[1], marginFields_[2], btnEffect, btnCancelEffect,
                                         btnOverride, btnNoOverride, txtText, btnKReset, btnBrowse})
        setTabOrder(std::exchange(previous, control), control);
}

void EventForm::showRow(const EventRow& row)
{
    QSignalBlocker oneSignalForAll(this);
    typeButtons->showType(row.Type);
    fixedField(Field::Start).setText(row.Start.text());
    fixedField(Field::End).setText(row.End.text());
    fixedField(Field::Dur).setText(FormatDuration(std::max(row.Dur(), 0)));
    for (const Field field : {Field::Start, Field::End, Field::Dur})
        placeCaret(field);
    cmbStyle->showStyle(row.Style);
    cmbName->showName(IsBlank(row.Name) ? QString() : row.Name);
    for (const Field field : MarginFields)
        showMargin(field, row.*MarginCellOf(field));
    pnlEffect_->setText(row.Effect);
    followKaraoke();
    txtText->setText(row.Text);
    oneSignalForAll.unblock();
    emit changed();
}

EventRow EventForm::row() const
{
    const TimeFields typed = times();
    EventRow row{.Type = typeButtons->type(),
                 .Start = typed.start,
                 .End = typed.end,
                 .Style = cmbStyle->styleName(),
                 .Name = cmbName->currentText(),
                 .Effect = pnlEffect_->text(),
                 .Text = txtText->text()};
    for (const Field field : MarginFields)
        row.*MarginCellOf(field) = MarginCell::fromText(fixedField(field).text().mid(MarginPrefixLength));
    return row;
}

TimeFields EventForm::times() const
{
    // A time is read as the row holds it, with all its hours, also one that a script spelled otherwise.
    const auto read = [this](Field field) { return std::max(TimeForm::parse(fixedField(field).text()), 0); };
    const Hundredths start = read(Field::Start);
    const Hundredths end = read(Field::End);
    const QString duration = fixedField(Field::Dur).text();

    // The field cannot show a hundred minutes; unless it was typed in, it must not shorten such an event.
    const bool agrees = end > start && duration == FormatDuration(end - start);
    return {start, end, agrees ? end - start : ParseDuration(duration)};
}

bool EventForm::timesFit() const
{
    return fits(Field::Start) && fits(Field::End);
}

bool EventForm::fits(Field field) const
{
    // The field's own form, with the hours that a time of ten hours or more shows.
    static const QRegularExpression form(QRegularExpression::anchoredPattern(R"(\d{1,3}:\d\d:\d\d\.\d\d)"));
    return form.match(fixedField(field).text()).hasMatch();
}

void EventForm::showTimes(TimeFields times)
{
    fixedField(Field::Start).setText(TimeCell(times.start).text());
    fixedField(Field::End).setText(TimeCell(times.end).text());
    fixedField(Field::Dur).setText(FormatDuration(times.duration));
    for (const Field field : {Field::Start, Field::End, Field::Dur})
        placeCaret(field);
}

void EventForm::showMargin(Field field, const MarginCell& margin)
{
    FixedField& box = fixedField(field);
    box.setText(box.text().left(MarginPrefixLength) +
                (IsBlank(margin.text()) ? MarginCell(0) : margin).text());
}

QWidget& EventForm::editor(Field field) const
{
    switch (field) {
    case Field::Style:
        return *cmbStyle;
    case Field::Name:
        return *cmbName;
    case Field::Text:
        return *txtText;
    default:
        return fixedField(field);
    }
}

QString EventForm::entry(Field field) const
{
    switch (field) {
    case Field::Style:
        return cmbStyle->styleName();
    case Field::Name:
        return cmbName->currentText();
    case Field::Text:
        return txtText->text();
    default:
        return fixedField(field).text();
    }
}

void EventForm::placeCaret(Field field)
{
    if (field == Field::Name)
        cmbName->lineEdit()->selectAll();
    else if (IsMargin(field))
        fixedField(field).end(false);
    else if (IsTime(field))
        fixedField(field).setCursorPosition(
            static_cast<int>(std::max<qsizetype>(fixedField(field).text().lastIndexOf(u'.'), 0)));
}

void EventForm::followKaraoke()
{
    btnKReset->setVisible(settings_.KaraokeModeTiming || pnlEffect_->text() == KaraokeEffect);
}

void EventForm::coverFields(QWidget* cover)
{
    if (cover && frames_->indexOf(cover) < 0)
        frames_->addWidget(cover);
    frames_->setCurrentIndex(cover ? frames_->indexOf(cover) : 0);
}

bool EventForm::fieldsCovered() const
{
    return frames_->currentIndex() != 0;
}

FixedField& EventForm::fixedField(Field field) const
{
    const auto index = static_cast<size_t>(field);
    return *(IsTime(field) ? timeFields_.at(index)
                           : marginFields_.at(index - static_cast<size_t>(Field::MarginL)));
}
