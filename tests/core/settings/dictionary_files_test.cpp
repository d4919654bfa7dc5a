#include "core/settings/dictionary_files.h"

#include "platform/files.h"
#include "platform/spelling.h"
#include "support/printers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(DictionaryFiles, TheScriptLendsItsName)
{
    EXPECT_EQ(ProposedDictionaryName("/my.films/show.two.mql"), "show.two.tlx");
    EXPECT_EQ(ProposedDictionaryName("/my.films/show"), "show");
    EXPECT_EQ(ProposedDictionaryName(""), "");
}

TEST(DictionaryFiles, AreMadeOnlyUnderAFreeAndPlainName)
{
    const QTemporaryDir folder;
    const AppFolders folders(folder.path());
    EXPECT_EQ(CreateUserDictionary(folders, "names").map(FileNameOf), "names.tlx");
    EXPECT_EQ(CreateUserDictionary(folders, "Words.TLX").map(FileNameOf), "Words.TLX");
    for (const char* refused : {"NAMES", "../out", "..\\out", "/tmp/out", "sub/out", ".tlx", "a\nb"})
        EXPECT_FALSE(CreateUserDictionary(folders, refused)) << refused;
    EXPECT_EQ(ListUserDictionaries(folders).size(), 2);
}
