#pragma once

#include "core/settings/settings.h"

#include <array>

class QWidget;

/// The check box of one spelling option.
struct SpellingOption {
    const char* name;
    const char* caption;
    bool Settings::*setting;
};

inline constexpr std::array<SpellingOption, 10> SpellingOptions = {{
    {"chkSuggestSplit", "Suggest split &words", &Settings::SuggestSplit},
    {"chkTypographic", "T&ypographical suggestions", &Settings::Typographic},
    {"chkPhonetic", "Ph&onetic suggestions", &Settings::Phonetic},
    {"chkAutoCorrect", "Enable Autoco&rrect", &Settings::AutoCorrect},
    {"chkDoubleWords", "Detect dou&bled words", &Settings::DoubleWords},
    {"chkIgnoreAllCaps", "Ignore &all-capitals words", &Settings::IgnoreAllCaps},
    {"chkIgnoreDigits", "Ignore words wit&h digits", &Settings::IgnoreDigits},
    {"chkIgnoreMixedCase", "Ignore mi&xed-case words", &Settings::IgnoreMixedCase},
    {"chkCaseSensitive", "Case sensiti&ve", &Settings::CaseSensitive},
    {"chkIgnoreCapitalised", "Ignore ca&pitalised words", &Settings::IgnoreCapitalised},
}};

/// Offers them in a dialog of their own. Returns whether the user pressed OK, which stores them.
bool EditSpellingOptions(QWidget* parent, Settings& settings);
