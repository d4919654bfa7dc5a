#pragma once

#include "ui/common/widgets.h"

#include <QBoxLayout>
#include <QPushButton>

#include <functional>

/// A few buttons side by side. Each click runs `first` before the button's own handler, which runs only when
/// `first` says yes.
class ButtonRow : public QWidget {
public:
    ButtonRow(const char* name, std::function<bool()> first) : first_(std::move(first))
    {
        setObjectName(name);
        setLayout(new QHBoxLayout);
        layout()->setContentsMargins({});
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
