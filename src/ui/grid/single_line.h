#pragma once

class QLineEdit;

/// Lets the box hold a text of any length, and turns each line end that gets into it into a blank.
void HoldOneLine(QLineEdit& box);
