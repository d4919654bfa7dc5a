#pragma once

#include "ui/common/widgets.h"
#include "ui/common/wrapping_row.h"

#include <QPushButton>
#include <QStyle>

#include <functional>

/// A few buttons side by side, or in lines below one another where the window is narrow. Each click runs
/// `first` before the button's own handler, which runs only when `first` says yes.
class ButtonRow : public QWidget {
public:
    ButtonRow(const char* name, std::function<bool()> first) : first_(std::move(first))
    {
        setObjectName(name);
        setLayout(new WrappingRow(style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing)));
    }

    template <typename Owner, typename Handler>
    QPushButton* add(const char* name, const QString& caption, Owner* owner, Handler handler)
    {
        auto* button = Named<QPushButton>(name, caption);
        layout()->addWidget(button);
        connect(button, &QPushButton::clicked, owner, [this, owner, handler] {
            if (first_())
                std::invoke(handler, owner);
        });
        return button;
    }

private:
    std::function<bool()> first_;
};
