#include "ui/grid/edit_panel.h"

EditPanel::EditPanel(Settings& settings, Script& script, EventGrid& grid)
    : settings_(settings),
      script_(script),
      grid_(grid)
{
    setObjectName("Frame1");
}
