#include "ui/common/script_time_box.h"

#include "core/document/script_time.h"
#include "ui/common/fixed_field.h"

void HoldScriptTimes(FixedField& box)
{
    box.allowWidest(FormatScriptTime(LatestScriptTime));
}
