#pragma once

class QLineEdit;

/// Whether a tab may stay in the box's text.
enum class Tabs { Kept, AsBlanks };

/// Lets the box hold a text of any length, and turns each line end that gets into it into a blank. A script
/// keeps no tab in an event, so the edit panel's boxes turn those into blanks too.
void HoldOneLine(QLineEdit& box, Tabs tabs = Tabs::Kept);
