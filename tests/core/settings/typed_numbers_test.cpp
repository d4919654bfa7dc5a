#include "core/settings/typed_numbers.h"

#include "support/scripts.h"

#include <gtest/gtest.h>

#include <climits>

TEST(TypedNumbers, AreBroughtIntoRange)
{
    struct Box {
        void (*store)(Settings&, QStringView);
        int Settings::*setting;
        std::vector<std::pair<QString, int>> cases;
    };
    const Box boxes[] = {
        {StoreFramesPerSecond,
         &Settings::FramesPerSecond,
         {{"2.5", 2}, {"3.5", 4}, {" 25 ", 25}, {"0", 30}, {"31", 30}, {"abc", 30}, {"1e99", 30}}},
        {StoreRowHeight, &Settings::RowHeight, {{"20", 20}, {"15", 16}, {"", 16}, {"33", 32}, {"1e99", 32}}},
        {StoreScrollSize, &Settings::ScrollSize, {{"12.5", 12}, {"0", 0}, {"-0.2", 14}, {"1e99", INT_MAX}}},
        {StoreSnapGridInterval,
         &Settings::SnapGridInterval,
         {{"7.9", 7}, {"4", 5}, {"51", 50}, {"-1e99", 5}}},
        {StoreKaraokeLead,
         &Settings::KaraokeLead,
         {{"1.5", 150}, {"0.29", 29}, {"1.239", 123}, {"0.005", 0}, {"-2", 0}, {"1e99", MaxTime}}},
    };
    for (const Box& box : boxes)
        for (const auto& [text, stored] : box.cases) {
            Settings settings = TestSettings();
            settings.ShowSnapGrid = true;
            box.store(settings, text);
            EXPECT_EQ(settings.*box.setting, stored) << text.toStdString();
        }
}

TEST(TypedNumbers, ALeadTimeReadsBackAsItIsShown)
{
    Settings shown;
    Settings stored;
    for (shown.KaraokeLead = 0; shown.KaraokeLead < 1000; ++shown.KaraokeLead) {
        StoreKaraokeLead(stored, KaraokeLeadText(shown));
        ASSERT_EQ(stored.KaraokeLead, shown.KaraokeLead);
    }
    shown.KaraokeLead = 50;
    EXPECT_EQ(KaraokeLeadText(shown), ".5");
}
