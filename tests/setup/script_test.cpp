#include <gtest/gtest.h>

#include "setup/group_commands.h"
#include "setup/setup_queries.h"
#include "tests/support/files.h"

using namespace std::string_literals;

namespace {

std::string crlf(std::string_view text) {
    std::string result;
    for (const char character : text) result += character == '\n' ? "\r\n" : std::string{character};
    return result;
}

std::string repeat(const std::string& text, int count) {
    std::string result;
    while (count-- > 0) result += text;
    return result;
}

/// Five lines, after which [Files] is open and directory 1 and disk 1 exist.
const std::string OPENING = "[Disks]\n1=One\n[Dirs]\n1=.\n[Files]\n";
const std::string GOOD_FILE = "Text,A.DAT,1,1,N,N\n";

const char* const EVERY_SECTION = R"(AppName=Before any header
[application]
AppName=Replaced
  appname	=  Two = Words
; AppName=Comment
DefDir=C:\APP
SpaceNeeded=70000K
DefPMGroup= APP.GRP , Tools, etc.
AppFullName=Full
AppAuthorName=Author
AppCopyright=Notice
Unknown=1
[ Application ]
AppName=Under an unknown header
[Files]
Program , APP.EXE , 7 , 2 , n , Yes
Library,LIB.DLL,x,1,y,

[Disks]
1=First
2 = Second
[Dirs]
7=OLD
=.
7=BIN
[PM Info]
app.exe,Program
notepad README.TXT, Read me, ICONS.DLL, 3
[END]
[Disks]
3=After the end
)";

TEST(SetupScript, AnswersEveryQueryByItsNumber) {
    const TempFolder folder;
    std::string path = folder / "SETUP.INF";
    EXPECT_EQ(querySetupInf(Query::Load, 0, path), 2);
    writeFile(path, crlf(EVERY_SECTION));
    ASSERT_EQ(querySetupInf(Query::Load, 0, path), 0);
    EXPECT_FALSE(setupInfo.badLine);

    const struct {
        int code, index;
        int32_t answer;
        std::string out, in = "";
    } CASES[] = {
        {1, 0, 0, "Two = Words"},
        {2, 0, 0, "C:\\APP"},
        {3, 0, 70000 - 65536, ""},
        {4, 0, 2, ""},
        {5, 1, 0, "Second"},
        {6, 2, 1, ""},
        {6, 3, -1, ""},
        {7, 0, 3, ""},
        {8, 0, 0, "OLD"},
        {9, 7, 2, ""},
        {10, 0, 2, ""},
        {11, 0, 0, "Program"},
        {12, 0, 0, "APP.EXE"},
        {12, 2, 0, ""},
        {12, -1, 0, ""},
        {13, 0, 7, "BIN"},
        {13, 1, 0, "."},
        {14, 0, 2, "Second"},
        {15, 0, 1, ""},
        {15, 1, 0, ""},
        {16, 0, 0, ""},
        {16, 1, 1, ""},
        {17, 0, 1, "lib.dll", "lib.dll"},
        {17, 0, -1, "LIB", "LIB"},
        {18, 0, 0, "Tools, etc."},
        {19, 0, 0, "APP.GRP"},
        {20, 0, 2, ""},
        {21, 0, 2, "app.exe"},
        {21, 1, -1, "notepad README.TXT"},
        {22, 1, 0, "Read me"},
        {23, 0, 2, "app.exe"},
        {23, 1, 0x3FFFF, "ICONS.DLL"},
        {24, 0, 0, "Full"},
        {25, 0, 0, "Author"},
        {26, 0, 0, "Notice"},
        {200, 0, 0, "kept", "kept"},
    };
    for (const auto& [code, index, answer, out, in] : CASES) {
        SCOPED_TRACE("query " + std::to_string(code) + " of " + std::to_string(index));
        std::string buffer = in;
        EXPECT_EQ(querySetupInf(static_cast<Query>(code), index, buffer), answer);
        EXPECT_EQ(buffer, out);
    }
}

TEST(SetupScript, NotesTheFirstLineThatWouldLoseOrMisplaceAFile) {
    const std::string tooLong(260, 'x');
    const struct {
        const char* what;
        std::string rest;
        size_t line;
    } CASES[] = {
        {"five fields", GOOD_FILE + "Text,B.DAT,1,1,N\nworse\n", 7},
        {"no name", "Text,,1,1,N,N\n", 6},
        {"long name", "Text," + tooLong + ",1,1,N,N\n", 6},
        {"unknown directory, found last", GOOD_FILE + "Text,B.DAT,2,1,N,N\nworse\n", 7},
        {"unknown disk", "\n; remark\nText,B.DAT,1,2,N,N\n", 8},
        {"NUL in a name", "Text,A\0B.DAT,1,1,N,N\n"s, 6},
        {"201 files", repeat(GOOD_FILE, 201), 206},
        {"26 directories", "[Dirs]\n" + repeat("1=SUB\n", 25), 31},
        {"11 disks", "Text,A.DAT,1,11,N,N\n[Disks]\n" + repeat("2=Two\n", 9) + "11=Lost\n", 6},
        {"long directory", "[Dirs]\n2=" + tooLong + "\n", 7},
        {"long default", "[Application]\nDefDir=" + tooLong + "\n", 7},
        {"beyond the size limit", ";" + std::string(10240, '-') + "\n" + GOOD_FILE, 7},
    };
    for (const auto& [what, rest, line] : CASES) {
        const SetupInfo info = parseSetupInf(crlf(OPENING + rest));
        EXPECT_EQ(info.badLine.value_or(ScriptLine{}).nNumber, line) << what;
    }
}

TEST(SetupScript, SizeLimitNeverCostsAFileItsLastFlag) {
    const std::string start = crlf(OPENING) + ";", file = "\r\nText,A.DAT,1,1,N,Y";
    const std::string padding(10240 - start.size() - file.size(), '-');

    const SetupInfo fits = parseSetupInf(start + padding + file + "\r\n[PM Info]\r\nA,Ignored");
    EXPECT_FALSE(fits.badLine);
    EXPECT_TRUE(fits.Files.at(0).bCompressed);
    EXPECT_TRUE(fits.PmItems.empty());
    EXPECT_TRUE(parseSetupInf(start + padding + "-" + file).badLine);
}

TEST(SetupScript, CutsDescriptionsAndSkipsHarmlessLines) {
    const std::string words(150, 'w');
    const std::string script = "[Application]\nno value\nDefPMGroup=Name alone\nAppName=" + words +
                               "\n[Disks]\nno label\n[Dirs]\nno path\n[PM Info]\nno title\n" +
                               repeat("A.DAT," + words + ",ICON.ICO\n", 21) + OPENING + words +
                               ",LAST.DAT,1,1,N,Y";
    for (const std::string& text : {crlf(script), script}) {
        const SetupInfo info = parseSetupInf(text);
        EXPECT_FALSE(info.badLine);
        EXPECT_EQ(info.szAppName, words.substr(0, 59));
        EXPECT_EQ(info.szGroupName, "Name alone");
        ASSERT_EQ(info.PmItems.size(), 20u);
        EXPECT_EQ(info.PmItems[0].szTitle, words.substr(0, 29));
        ASSERT_EQ(info.Files.size(), 1u);
        EXPECT_EQ(info.Files[0].szText, words.substr(0, 59));
        EXPECT_EQ(info.Files[0].szFile, "LAST.DAT");
        EXPECT_TRUE(info.Files[0].bCompressed);
    }
}

TEST(GroupCommands, NameEachItemWhereItsFileWasInstalled) {
    setupInfo = parseSetupInf(crlf(R"([Application]
DefPMGroup=APP.GRP,App
[Dirs]
1=.
2=BIN
3=E:\
[Files]
,A.EXE,1,1,N,N
,B.EXE,2,1,N,N
,C.EXE,3,1,N,N
[PM Info]
a.exe,A
B.EXE,B,UNUSED.ICO,4
C.EXE,C
CALC.EXE,D
notepad README.TXT,E
)"));
    const std::vector<std::string> expected = {
        "[CreateGroup(App,APP.GRP)]",
        R"([AddItem(D:\a.exe,A,D:\a.exe,0)])",
        R"([AddItem(D:\BIN\B.EXE,B,D:\BIN\B.EXE,0)])",
        R"([AddItem(E:\C.EXE,C,E:\C.EXE,0)])",
        "[AddItem(CALC.EXE,D,CALC.EXE,0)]",
        R"([AddItem("notepad D:\README.TXT",E,notepad,0)])",
    };
    EXPECT_EQ(programManagerCommands("D:\\"), expected);
}

TEST(GroupCommands, DestinationCannotChangeTheCommand) {
    setupInfo = parseSetupInf(OPENING + GOOD_FILE + "[PM Info]\nA.DAT,A");
    for (const char special : " ,()[]"s) {
        const std::string directory = "C:\\A"s + special + "B";
        const std::string path = '"' + directory + "\\A.DAT\"";
        EXPECT_EQ(programManagerCommands(directory).at(1),
                  "[AddItem(" + path + ",A," + path + ",0)]");
    }
}

}  // namespace
