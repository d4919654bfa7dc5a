#include "platform/spelling.h"

#include "platform/files.h"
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
    EXPECT_THAT(ReadUserDictionary(own).value().words, ElementsAre("Harbour"));
    EXPECT_TRUE(QFile::permissions(copy).testFlag(QFileDevice::WriteOwner));
    ASSERT_TRUE(AddUserWords(copy, {"Tom"}));
    EXPECT_THAT(ReadUserDictionary(copy).value().words, ElementsAre("Ana", "Tom"));
}

TEST(UserDictionaries, AWordOfWindows1252AmongUtf8KeepsItsLettersWhenAWordIsAdded)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("names.tlx");
    ASSERT_TRUE(WriteFile(path, "Grüße\r\n\xE2\x80\x8B\r\nCaf\xE9\r\n\x1A"));
    const auto read = ReadUserDictionary(path);
    ASSERT_TRUE(read);
    EXPECT_THAT(read->words, ElementsAre("Grüße", "Café"));
    EXPECT_EQ(read->windows1252Lines, 1);
    EXPECT_EQ(AddUserWords(path, {"Ελλάδα"}).value_or(-1), 1);
    EXPECT_EQ(ReadFile(path).value(), QString("Grüße\r\nCafé\r\nΕλλάδα\r\n").toUtf8());
    EXPECT_EQ(AddUserWords(path, {"Tom"}).value_or(-1), 0);

    // One that is in Windows-1252 stays so.
    ASSERT_TRUE(WriteFile(path, "Caf\xE9\r\n\xDC"
                                "ber\r\n"));
    EXPECT_EQ(AddUserWords(path, {"Noël"}).value_or(-1), 0);
    EXPECT_EQ(ReadFile(path).value(), "Caf\xE9\r\n\xDC"
                                      "ber\r\nNo\xEBl\r\n");
}
