#pragma once

#include <QBoxLayout>
#include <QGroupBox>

// Rows, columns and frames of controls, written the way they nest. The tab order follows.

/// Takes up the room that is left over.
struct Stretch {};

inline void Append(QBoxLayout& box, QWidget* control)
{
    box.addWidget(control);
}

inline void Append(QBoxLayout& box, QLayout* controls)
{
    box.addLayout(controls);
}

inline void Append(QBoxLayout& box, Stretch)
{
    box.addStretch();
}

template <typename Box, typename... Parts>
[[nodiscard]] Box* Boxed(Parts... parts)
{
    auto* box = new Box;
    (Append(*box, parts), ...);
    return box;
}

[[nodiscard]] QBoxLayout* Across(auto... parts)
{
    return Boxed<QHBoxLayout>(parts...);
}

[[nodiscard]] QBoxLayout* Down(auto... parts)
{
    return Boxed<QVBoxLayout>(parts...);
}

[[nodiscard]] inline QGroupBox* Framed(const char* name, const QString& caption, QLayout* controls)
{
    auto* frame = new QGroupBox(caption);
    frame->setObjectName(name);
    frame->setLayout(controls);
    return frame;
}
