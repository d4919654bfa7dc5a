#include "ui/grid/ruler.h"

#include "core/base/numbers.h"
#include "core/settings/settings.h"
#include "platform/fonts.h"
#include "ui/grid/edit_panel.h"
#include "ui/grid/preview_panel.h"

#include <QPainter>

namespace {

constexpr int GuideHeight = 5;
constexpr int LabelHeight = 10;
constexpr int CellWidth = 20;

} // namespace

Ruler::Ruler(const Settings& settings, const EditPanel& panel) : settings_(settings), panel_(panel)
{
    setToolTip("Ruler. Values are in pixels");
    setFont(MakeFont({.family = "Small Fonts", .points = 7}));
    setFixedHeight(GuideHeight + LabelHeight);
    connect(&panel, &EditPanel::shownRowChanged, this, qOverload<>(&QWidget::update));
}

void Ruler::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.translate(PlayFrameLeft(settings_, width()), 0);
    DrawRuler(painter);
    DrawMarginGuides(painter);
}

void Ruler::DrawRuler(QPainter& painter) const
{
    const int lastCell = RoundHalfEven(double(settings_.PlayResX) / CellWidth - 1);
    for (int cell = 0; cell <= lastCell; ++cell) {
        const QRect box(cell * CellWidth, GuideHeight, CellWidth, LabelHeight);
        const int middle = box.left() + CellWidth / 2;
        painter.drawText(box, Qt::AlignCenter | Qt::TextDontClip, QString::asprintf("%03d", middle % 1000));
    }
}

void Ruler::DrawMarginGuides(QPainter& painter) const
{
    const StyleDef style = WithEventMargins(panel_.GetCurrentStyle(), panel_.typedRow());
    const int Line1 = std::clamp(style.MarginL, -MaxMargin, MaxMargin);
    const int Line2 = settings_.PlayResX - std::clamp(style.MarginR, -MaxMargin, MaxMargin);
    for (const int x : {Line1, Line2})
        painter.fillRect(x - 1, 0, 2, GuideHeight, Qt::red);
}
