#pragma once

#include "ui/common/tick_option.h"
#include "ui/grid/workspace.h"

#include <QCheckBox>
#include <QEvent>
#include <QRadioButton>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;

/// One control of a choice, or a label.
struct Captioned {
    const char* name;
    const char* caption;
    const char* help = nullptr;
};

/// A page of the preferences, with its help panel. Each call describes one option: it makes the control,
/// shows the setting in it, and sees to its help and to storing it.
class OptionPage : public QWidget {
public:
    using Store = std::function<void(Settings&)>;

    explicit OptionPage(Workspace& workspace);

    [[nodiscard]] Workspace& workspace() const { return workspace_; }
    [[nodiscard]] const Settings& settings() const { return workspace_.settings; }

    [[nodiscard]] QCheckBox* tick(const TickOption& option);

    /// A column of them.
    [[nodiscard]] QLayout* ticks(std::initializer_list<TickOption> options);

    /// A check box that the caller stores.
    [[nodiscard]] QCheckBox* box(const Captioned& box, bool ticked);

    /// Options of which one is chosen; each has its place in the list as its id. The caller stores them.
    [[nodiscard]] QButtonGroup* choice(const std::vector<Captioned>& options, int chosen);

    /// A box for a short number, which `store` checks.
    [[nodiscard]] QLineEdit* number(const char* name, const QString& text,
                                    void (*store)(Settings&, QStringView));

    [[nodiscard]] QLabel* label(const Captioned& label, QWidget* control);

    /// Shows the text in the help panel on that event; of the mouse's buttons, only the right one counts.
    void explain(QWidget* control, const QString& help, QEvent::Type when = QEvent::MouseButtonPress);
    void showHelp(const QString& help);

    /// Puts the controls above the help panel.
    void arrange(QLayout* controls);

    /// What OK does, in the order of these calls.
    void onStore(Store store) { stores_.push_back(std::move(store)); }
    void store() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct HelpEntry {
        const QWidget* control;
        QEvent::Type when;
        QString text;
    };

    Workspace& workspace_;
    QLabel* pnlHelp;
    std::vector<HelpEntry> help_;
    std::vector<Store> stores_;
};

/// The options of a choice, one below another.
[[nodiscard]] QLayout* OptionsOf(const QButtonGroup* choice);

/// Disables the other options: they name ways of working that the program does not have.
void OfferOnlyChosen(const QButtonGroup* choice);

/// Calls `follow` with the box's state, now and whenever that changes.
void FollowTick(QCheckBox* box, const std::function<void(bool)>& follow);

/// Keeps the controls enabled just while the box is ticked.
void EnableWith(QCheckBox* box, const QList<QWidget*>& controls);
