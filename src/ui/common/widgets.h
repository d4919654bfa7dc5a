#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

class QDialog;
class QDialogButtonBox;
class QLabel;
class QWidget;

/// Makes a control that carries its name; the layout that it is put in owns it.
template <typename Widget, typename... Arguments>
[[nodiscard]] Widget* Named(const char* name, Arguments&&... arguments)
{
    auto* widget = new Widget(std::forward<Arguments>(arguments)...);
    widget->setObjectName(name);
    return widget;
}

void SetEnabled(std::initializer_list<QWidget*> controls, bool enabled);

/// A label whose access key leads to the control.
[[nodiscard]] QLabel* LabelFor(QWidget* control, const QString& caption);

/// How wide a window must be for the window system to show its whole title, which it draws in bold beside the
/// window's icon and its three buttons.
[[nodiscard]] int TitleWidth(const QWidget& window);

/// The buttons "OK" (btnOK, the default) and "Cancel" (btnCancel). Cancel rejects the dialog; what OK does is
/// for the caller to connect to `accepted`.
[[nodiscard]] QDialogButtonBox* OkCancelButtons(QDialog* dialog);
