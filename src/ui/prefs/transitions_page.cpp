#include "core/settings/typed_numbers.h"
#include "ui/common/widgets.h"
#include "ui/prefs/arrangement.h"
#include "ui/prefs/option_page.h"
#include "ui/prefs/pages.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>

namespace {

QLayout* Highlighting(OptionPage& page)
{
    enum { Continuous, ByWord };
    auto* wholeLine =
        page.tick({"chkKaraokeHighlightsAll", "&Highlight entire line", &Settings::KaraokeHighlightsAll,
                   "'Highlight entire line' means that the 'karaoke' effect will progressively highlight all "
                   "the words in a line, instead of only having one word highlighted at a time."});
    const QButtonGroup* manners = page.choice({{"optKaraokeCont", "Highlight &continuously",
                                                "'Highlight continuously' means that the highlight sweeps "
                                                "smoothly across each word while it is being sung."},
                                               {"optKaraokeWord", "Highlight &word at a time",
                                                "'Highlight word at a time' means that the whole of each "
                                                "word is highlighted as soon as it is due to be sung."}},
                                              page.settings().KaraokeCont ? Continuous : ByWord);
    EnableWith(wholeLine, {manners->button(Continuous), manners->button(ByWord)});
    page.onStore([manners](Settings& settings) {
        settings.KaraokeCont = settings.KaraokeHighlightsAll && manners->checkedId() == Continuous;
    });
    return Down(wholeLine, OptionsOf(manners));
}

QLayout* LeadTime(OptionPage& page)
{
    auto* lead = page.number("txtKaraokeLead", KaraokeLeadText(page.settings()), StoreKaraokeLead);
    auto* label =
        page.label({"lblKaraokeLead", "&Lead Time",
                    "Karaoke 'lead time' is the amount of time a karaoke line is displayed before words "
                    "start being highlighted/sung. You often want to display lyrics a little before they are "
                    "needed, so the singer has time to read ahead a little, and anticipate the lyrics."},
                   lead);
    return Across(label, lead, Named<QLabel>("Label7", "seconds"), Stretch());
}

} // namespace

QLayout* TransitionsPage(OptionPage& page)
{
    auto* regulate = page.tick({"chkRegulateScroll", "&Regulate Scroll Speed", &Settings::RegulateScroll,
                                "If Regulate Scroll Speed is selected, MQL will attempt to keep the speed of "
                                "any scrolling events constant over the whole area of the screen. Otherwise, "
                                "there is a tendency for events to move faster as they enter and leave the "
                                "screen. This option may slow down the overall scrolling speed."});
    return Down(Framed("Frame8", "Scroll/Banner", Down(regulate)),
                Framed("Frame7", "Karaoke", Down(Highlighting(page), LeadTime(page))));
}
