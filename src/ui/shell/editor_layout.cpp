#include "ui/shell/editor_layout.h"

#include "ui/common/widgets.h"
#include "ui/grid/edit_panel.h"
#include "ui/grid/event_grid.h"
#include "ui/grid/preview_pane.h"
#include "ui/grid/workspace.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>

namespace {

/// What a small window leaves the grid. The split spinner may take one more.
constexpr int UsualFewestGridRows = 2;

/// The edit panel and the status line break into more lines where the window is narrower.
int HeightAt(const QWidget& region, int width)
{
    const int forWidth = region.hasHeightForWidth() ? region.heightForWidth(width) : -1;
    return forWidth >= 0 ? forWidth : region.sizeHint().height();
}

} // namespace

EditorLayout::EditorLayout(Workspace& workspace)
    : workspace_(workspace),
      linGrid_(Named<QWidget>("linGrid")),
      pnlStatus_(Named<QLabel>("pnlStatus")),
      wantedPreviewHeight_(workspace.settings.PreviewHeight),
      fewestGridRows_(UsualFewestGridRows)
{
    linGrid_->setFixedHeight(2);
    linGrid_->setBackgroundRole(QPalette::Highlight);
    linGrid_->setAutoFillBackground(true);
    QSizePolicy keepsItsPlace = linGrid_->sizePolicy();
    keepsItsPlace.setRetainSizeWhenHidden(true);
    linGrid_->setSizePolicy(keepsItsPlace);
    linGrid_->hide();

    pnlStatus_->setTextFormat(Qt::PlainText);
    pnlStatus_->setMargin(2);
    pnlStatus_->setWordWrap(true);
    pnlStatus_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
    // As tall as it needs at its width, which the regions below may not take.
    workspace.panel.setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);

    auto* regions = new QVBoxLayout(this);
    regions->setContentsMargins({});
    regions->setSpacing(0);
    regions->addWidget(&workspace.panel);
    regions->addWidget(&workspace.preview, 1);
    regions->addStretch();
    regions->addWidget(linGrid_);
    regions->addWidget(&workspace.grid, 1);
    regions->addWidget(pnlStatus_);

    connect(&workspace.grid, &EventGrid::enteredChanged, linGrid_, &QWidget::setVisible);
    connect(&workspace.panel, &EditPanel::hintChanged, pnlStatus_, &QLabel::setText);
    connect(&workspace.preview, &PreviewPane::splitStepped, this, &EditorLayout::stepSplit);
}

void EditorLayout::arrange()
{
    fewestGridRows_ = UsualFewestGridRows;
    fitRegions();
    workspace_.panel.moveToRow(0);
}

void EditorLayout::showStatus(const QString& status)
{
    pnlStatus_->setText(status);
    pnlStatus_->repaint();
}

bool EditorLayout::event(QEvent* event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)
        fitRegions();
    return QWidget::event(event);
}

void EditorLayout::fitRegions()
{
    EventGrid& grid = workspace_.grid;
    Settings& settings = workspace_.settings;
    const int fixed = HeightAt(workspace_.panel, width()) + workspace_.preview.heightForPreview(0, width()) +
                      linGrid_->height() + HeightAt(*pnlStatus_, width());
    // What the split spinner leaves the preview, and what a small window leaves the grid.
    const int leastPreview = 2 * grid.RowHeight();
    const int leastGrid = grid.heightForRows(fewestGridRows_);
    // Where the window is lower still, the regions keep these heights, and the window scrolls.
    setMinimumHeight(fixed + leastPreview + leastGrid);
    const int shared = std::max(height(), minimumHeight()) - fixed;
    settings.PreviewHeight = std::max(std::min(wantedPreviewHeight_, shared - leastGrid), leastPreview);
    const int gridRows = (shared - settings.PreviewHeight - grid.heightForRows(0)) / grid.RowHeight();

    workspace_.preview.setMaximumHeight(workspace_.preview.heightForPreview(settings.PreviewHeight, width()));
    grid.setMaximumHeight(grid.heightForRows(gridRows));
    layout()->activate();
}

void EditorLayout::stepSplit(int rows)
{
    const int previewHeight = workspace_.settings.PreviewHeight;
    const int rowHeight = workspace_.grid.RowHeight();
    if (rows > 0 ? workspace_.grid.RowsPerPage() > 1 : previewHeight > 2 * rowHeight) {
        wantedPreviewHeight_ = previewHeight + rows * rowHeight;
        fewestGridRows_ = 1;
        fitRegions();
    }
    workspace_.panel.RestoreEditFocus();
}
