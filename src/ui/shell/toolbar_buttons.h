#pragma once

#include <QIcon>
#include <QStringList>

#include <span>

struct ToolbarButton {
    const char* Key;  ///< Also the name of its picture in resources/toolbar.
    const char* item; ///< The menu item that it stands for.
    const char* Description;
    const char* ToolTipText = Description; ///< Null to follow the menu item's.

    [[nodiscard]] QIcon Image() const { return QIcon(QString(":/toolbar/%1.svg").arg(Key)); }
};

/// Stands for a separator among the keys of an arrangement.
inline constexpr auto SeparatorKey = "-";

/// The buttons and the separators as they stand until the user moves them.
[[nodiscard]] std::span<const ToolbarButton> DesignedToolbar();

/// The keys of those.
[[nodiscard]] QStringList DesignedArrangement();

/// Null for an unknown key.
[[nodiscard]] const ToolbarButton* FindToolbarButton(const QString& key);
