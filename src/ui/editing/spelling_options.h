#pragma once

#include "ui/common/tick_option.h"

#include <array>

class QWidget;

inline constexpr std::array<TickOption, 10> SpellingOptions = {{
    {"chkSuggestSplit", "Suggest split &words", &Settings::SuggestSplit,
     "If selected, the spell checker may suggest two words in place of one, eg. 'the boy' for 'theboy'."},
    {"chkTypographic", "T&ypographical suggestions", &Settings::Typographic,
     "If selected, the spell checker suggests words that are spelled nearly like the misspelling. This "
     "is best for slips of the finger."},
    {"chkPhonetic", "Ph&onetic suggestions", &Settings::Phonetic,
     "If selected, the spell checker suggests words that sound like the misspelling. This is best for "
     "words you don't know how to spell."},
    {"chkAutoCorrect", "Enable Autoco&rrect", &Settings::AutoCorrect,
     "If enabled, the spell checker corrects a misspelling without asking when the cure is obvious: "
     "wrong capitals, or two swapped letters."},
    {"chkDoubleWords", "Detect dou&bled words", &Settings::DoubleWords,
     "If selected, the spell checker stops at a word that is written twice in a row, eg. 'the the'."},
    {"chkIgnoreAllCaps", "Ignore &all-capitals words", &Settings::IgnoreAllCaps,
     "If selected, words written entirely in capitals (eg. NASA) are not checked."},
    {"chkIgnoreDigits", "Ignore words wit&h digits", &Settings::IgnoreDigits,
     "If selected, words that contain digits (eg. B52) are not checked."},
    {"chkIgnoreMixedCase", "Ignore mi&xed-case words", &Settings::IgnoreMixedCase,
     "If selected, words with an unusual mixture of capitals and small letters (eg. McTavish) are not "
     "checked."},
    {"chkIgnoreCapitalised", "Ignore ca&pitalised words", &Settings::IgnoreCapitalised,
     "If selected, words that begin with a capital are not checked. This passes over names, but also "
     "over the first word of each sentence."},
    {"chkCaseSensitive", "Case sensiti&ve", &Settings::CaseSensitive,
     "If selected, a word must have the capitals that it has in the dictionary, eg. 'london' counts as a "
     "misspelling of 'London'."},
}};

/// Offers them in a dialog of their own. Returns whether the user pressed OK, which stores them.
bool EditSpellingOptions(QWidget* parent, Settings& settings);
