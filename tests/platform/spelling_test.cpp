#include "platform/spelling.h"

#include "support/printers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(UserDictionaries, AReadOnlyProgramFolderLendsItsUserDictionariesToThoseTheUserHasNot)
{
    const QTemporaryDir program;
    const QTemporaryDir user;
    const AppFolders folders(program.path(), user.path());
    const QString shipped = program.filePath("UserDictionaries/names.tlx");
    ASSERT_TRUE(WriteUserDictionary(shipped, {"Ana"}));
    ASSERT_TRUE(QFile::setPermissions(shipped, QFileDevice::ReadOwner | QFileDevice::ReadOther));
    ASSERT_TRUE(WriteUserDictionary(program.filePath("UserDictionaries/places.tlx"), {"Quay"}));
    const QString own = UserDictionaryPath(folders, "places.tlx");
    ASSERT_TRUE(WriteUserDictionary(own, {"Harbour"}));

    CopyShippedUserDictionaries(folders);
    const QString copy = UserDictionaryPath(folders, "names.tlx");
    EXPECT_THAT(ListUserDictionaries(folders), ElementsAre(copy, own));
    EXPECT_THAT(ReadUserDictionary(own).value(), ElementsAre("Harbour"));
    EXPECT_TRUE(QFile::permissions(copy).testFlag(QFileDevice::WriteOwner));
    ASSERT_TRUE(AddUserWords(copy, {"Tom"}));
    EXPECT_THAT(ReadUserDictionary(copy).value(), ElementsAre("Ana", "Tom"));
}
