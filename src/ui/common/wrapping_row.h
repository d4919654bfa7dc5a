#pragma once

#include <QLayout>

#include <span>
#include <vector>

/// A row of groups of controls that goes on in a line below where the width has no room for the next group,
/// so that a narrow window still shows every control. The groups of a line stand on its foot, and share what
/// width is left over after their preferred ones by their stretch.
class WrappingRow : public QLayout {
public:
    explicit WrappingRow(int spacing);
    ~WrappingRow() override;
    WrappingRow(const WrappingRow&) = delete;
    WrappingRow& operator=(const WrappingRow&) = delete;

    void addGroup(QLayout* group, int stretch = 0);
    void addGroup(QWidget* group, int stretch = 0);

    void addItem(QLayoutItem* item) override;
    [[nodiscard]] int count() const override;
    [[nodiscard]] QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSize() const override;
    [[nodiscard]] Qt::Orientations expandingDirections() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Group {
        QLayoutItem* item;
        int stretch;
    };

    /// Returns the height that the groups take within this width, and places them there when asked to.
    int arrange(const QRect& room, bool place) const;

    /// The widths of the groups of one line within the room that its gaps leave.
    static std::vector<int> widthsOf(std::span<const Group> line, int room);

    std::vector<Group> groups_;
};
