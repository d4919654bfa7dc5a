#include "platform/files.h"
#include "support/desktop.h"
#include "support/sandbox.h"
#include "support/script_files.h"

#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>

namespace {

/// A file system of 256 KiB that this process and those that it starts see, and no other. Mounting it needs
/// root.
class SmallDisk {
public:
    SmallDisk()
    {
        const QByteArray where = QFile::encodeName(folder_.path());
        mounted_ = unshare(CLONE_NEWNS) == 0 &&
                   mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                   mount("tmpfs", where.constData(), "tmpfs", 0, Size) == 0;
    }

    ~SmallDisk()
    {
        if (mounted_)
            umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
    }

    Q_DISABLE_COPY_MOVE(SmallDisk)

    [[nodiscard]] bool mounted() const { return mounted_; }
    [[nodiscard]] QString path(const QString& name) const { return folder_.filePath(name); }

    void fill() const
    {
        QFile filler(path("filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 0);
        while (filler.write(block) == block.size()) {
        }
    }

    void empty() const { ASSERT_TRUE(QFile::remove(path("filler"))); }

    void setReadOnly(bool readOnly) const
    {
        const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
        ASSERT_EQ(mount(nullptr, QFile::encodeName(folder_.path()).constData(), nullptr, flags, Size), 0);
    }

private:
    static constexpr auto Size = "size=256k";

    QTemporaryDir folder_;
    bool mounted_ = false;
};

TEST(Program, ReportsASaveOntoAFullDiskOrAReadOnlyOneAndKeepsTheOldFiles)
{
    const SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << "Only root may mount the small disk";
    const QString script = disk.path("tour.mql");
    ASSERT_TRUE(QFile::copy(SourcePath("examples/tour.mql"), script));
    const QByteArray original = BytesOf(script);

    Desktop desktop;
    desktop.start({script});
    desktop.waitForWindow("tour.mql");
    desktop.press({"ctrl+a"});
    desktop.type("Kept");
    desktop.press({"Return"});
    const auto saveInVain = [&] {
        desktop.press({"F2"});
        desktop.waitForWindow("Cannot save");
        desktop.press({"Return"});
        desktop.waitForWindow("tour.mql");
        EXPECT_EQ(BytesOf(script), original);
    };

    disk.fill();
    saveInVain();
    disk.empty();
    disk.setReadOnly(true);
    saveInVain();

    disk.setReadOnly(false);
    desktop.press({"F2"});
    EXPECT_TRUE(WaitUntil([&] { return BytesOf(script).contains(",Kept\r\n"); }));

    // The settings are written at the exit.
    const ClosedFolder closed(desktop.path(""));
    desktop.press({"alt+F4"});
    desktop.waitForWindow("Cannot save settings");
    desktop.press({"Return"});
    EXPECT_EQ(desktop.waitForExit(), 0);
    EXPECT_FALSE(QFile::exists(desktop.path("MARQUI32.INI")));
}

} // namespace
