#include "ui/grid/event_grid.h"

EventGrid::EventGrid(Settings& settings, Script& script) : settings_(settings), script_(script)
{
    setObjectName("Grid1");
}
