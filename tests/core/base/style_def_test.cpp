#include "core/base/style_def.h"

#include "support/printers.h"

#include <gmock/gmock.h>

TEST(StyleDef, TheStarChoosesTheTableAndUnknownNamesMeanTheDefault)
{
    const std::vector<StyleDef> library = {DefaultStyle(), {.Name = "*Sign"}};
    const std::vector<StyleDef> own = {{.Name = "Title"}};
    const std::pair<const char*, const char*> cases[] = {{" *Sign ", "*Sign"},
                                                         {"Title", "Title"},
                                                         {"title", "*Default"},
                                                         {"Sign", "*Default"},
                                                         {"", "*Default"}};
    for (const auto& [name, found] : cases)
        EXPECT_EQ(ResolveStyle(QString(name), library, own).Name, found) << name;
}
