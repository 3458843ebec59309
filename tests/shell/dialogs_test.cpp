// The base of the dialogs, the edit fields, and the dialogs that have nothing to do with graphs.
#include <windows.h>

#include <filesystem>

#include "framework/common_dialogs.h"
#include "shell/dialogs/about_dialog.h"
#include "shell/dialogs/drivers_dialog.h"
#include "shell/dialogs/fft_options_dialog.h"
#include "shell/dialogs/print_setup_dialog.h"
#include "tests/driver/loaded_test_driver.h"
#include "tests/shell/dialog_fixture.h"
#include "tests/support/file_printer.h"
#include "tests/support/wait.h"

namespace {

using Texts = std::vector<std::string>;

/// Types the name into a file dialog and confirms it.
void enterFileName(const std::string& title, const std::string& name) {
    // Waits for the dialog to appear, so it may be started first. It has to run on another thread
    // than the dialog, whose modal loop holds its own.
    waitForWindow(GetCurrentProcessId(), title).enterFileName(name);
}

// What all dialogs share

using Dialogs = DialogFixture;

TEST_F(Dialogs, OnlyTheTopmostCanBeWorked) {
    open<FftOptionsDialog>(analyser, true);
    // open() points the member dialog at the newest window, so the lower one needs a copy here,
    // which is put back further down.
    const RemoteWindow lower = dialog;
    EXPECT_FALSE(frame.isEnabled());
    open<AboutDialog>();
    EXPECT_FALSE(lower.isEnabled());

    closeWith(IDOK);
    EXPECT_TRUE(lower.isEnabled());
    // The frame stays disabled until the last dialog over it is gone; enabled after the first, it
    // could be worked under the second.
    EXPECT_FALSE(frame.isEnabled());
    dialog = lower;
    closeWith(IDCANCEL);
    EXPECT_TRUE(frame.isEnabled());
    EXPECT_EQ(GetActiveWindow(), frame.handle());
}

TEST_F(Dialogs, OpenOverTheOwnerButOnTheScreen) {
    const zRect centred = open<AboutDialog>().windowRect();
    EXPECT_EQ(centred.centre(), frame.windowRect().centre());
    closeWith(IDOK);

    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // The frame's centre is at x -250 + 150 = -100 and 50 pixels below the screen, so a centred
    // dialog would be out of sight on two sides. It has to be pushed into the bottom left corner.
    frame.move(zRect::at({-250, screenHeight - 50}, {300, 200}));
    EXPECT_EQ(open<AboutDialog>().windowRect().bottomLeft(), (zPoint{0, screenHeight}));
}

TEST_F(Dialogs, FirstWayOfEndingCounts) {
    constexpr int CLOSE_BOX = 0;
    const std::pair<int, int> endings[] = {
        {IDOK, IDOK}, {IDOK, IDCANCEL}, {IDOK, CLOSE_BOX}, {IDCANCEL, IDOK}, {CLOSE_BOX, IDOK}};
    for (const auto& [first, second] : endings) {
        // The case before may have stored 7, so each one starts again from 32.
        analyser.avgPeriod() = 32;
        open<FftOptionsDialog>(analyser, true);
        dialog.item(IDC_AVERAGE_PERIOD).setText("7");
        // Both messages are queued before either is handled, so the second is still on its way
        // when the first ends the dialog. With IDCANCEL before IDOK the 7 in the field must not be
        // stored, and the period stays 32.
        for (const int id : {first, second})
            dialog.post(id == CLOSE_BOX ? WM_CLOSE : WM_COMMAND, id);
        settle();
        EXPECT_FALSE(IsWindow(dialog.handle()));
        EXPECT_TRUE(frame.isEnabled());
        EXPECT_EQ(analyser.avgPeriod(), first == IDOK ? 7u : 32u) << first << " then " << second;
    }
}

TEST_F(Dialogs, F1AndTheHelpButtonOpenTheTopicOfTheOpenDialog) {
    auto printer = std::make_unique<zPrinterSettings>();
    open<FftOptionsDialog>(analyser, true);
    pressKey(VK_F1);
    open<DriversDialog>(analyser, true);
    pressKey(VK_F1);
    open<PrintSetupDialog>(&printer);
    click(IDC_DIALOG_HELP);
    // This dialog has no topic of its own, so F1 opens the contents. After it closes, F1 belongs
    // to Print Setup again, which is why 0xC044 comes twice.
    open<AboutDialog>();
    pressKey(VK_F1);
    closeWith(IDOK);
    pressKey(VK_F1);
    EXPECT_EQ(frame.helpCalls, (std::vector<TestFrame::HelpCall>{{HELP_CONTEXT, 0xC03E},
                                                                 {HELP_CONTEXT, 0xC040},
                                                                 {HELP_CONTEXT, 0xC044},
                                                                 {HELP_CONTENTS, 0},
                                                                 {HELP_CONTEXT, 0xC044}}));
}

/// Where the items of an open dialog stand, and how much room their texts have.
class DialogLayout {
public:
    // Built from the bare template with a procedure that does nothing, so the layout is judged
    // before any dialog class fills in or moves items. The handle is null when the dialog cannot
    // be created.
    explicit DialogLayout(const char* resourceName, HWND owner)
        : hDialog(CreateDialogParamA(GetModuleHandleA(nullptr), resourceName, owner, ignore, 0)) {}
    ~DialogLayout() { DestroyWindow(hDialog); }
    DialogLayout(const DialogLayout&) = delete;
    DialogLayout& operator=(const DialogLayout&) = delete;

    HWND handle() const { return hDialog; }
    std::vector<HWND> items() const {
        std::vector<HWND> found;
        for (HWND item = GetWindow(hDialog, GW_CHILD); item; item = GetWindow(item, GW_HWNDNEXT))
            found.push_back(item);
        return found;
    }
    RECT placeOf(HWND item) const {
        RECT rect{};
        GetWindowRect(item, &rect);
        // Given two points, MapWindowPoints() converts both corners of the RECT in one call, from
        // the screen, which the null window stands for, to the dialog's client area.
        MapWindowPoints(nullptr, hDialog, reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }

    /// The width of the text as the item draws it, and the width that it has for it; a width of 0
    /// for items that show no text of their own.
    static std::pair<int, int> textAndRoom(HWND item) {
        char name[16]{};
        GetClassNameA(item, name, sizeof name);
        const LONG style = GetWindowLongA(item, GWL_STYLE);
        RECT client{};
        GetClientRect(item, &client);
        int room = 0;
        if (lstrcmpiA(name, "Static") == 0) {
            room = client.right;
        } else if (lstrcmpiA(name, "Button") == 0) {
            // Beside the box of a check box or a radio button, inside the edge of a push button,
            // and after the line at the start of a group box.
            constexpr int EDGE = 4;
            // A push button 50 pixels wide has 50 - 2 * 4 = 42 for its text, and a group box of
            // that width 50 - 4 * 4 = 34.
            const int box = GetSystemMetrics(SM_CXMENUCHECK) + EDGE;
            switch (style & BS_TYPEMASK) {
                case BS_PUSHBUTTON:
                case BS_DEFPUSHBUTTON: room = client.right - 2 * EDGE; break;
                case BS_GROUPBOX: room = client.right - 4 * EDGE; break;
                case BS_OWNERDRAW: break;
                default: room = client.right - box; break;
            }
        }
        std::string text(GetWindowTextLengthA(item), '\0');
        // The reported length may be more than is copied, so the string is cut to the returned
        // count. The + 1 is for the terminating null, for which a std::string has a place.
        text.resize(GetWindowTextA(item, text.data(), static_cast<int>(text.size()) + 1));
        // An & marks the access key and is not drawn, so it must not count towards the width.
        std::erase(text, '&');
        if (room == 0 || text.empty()) return {0, 0};

        const HDC context = GetDC(item);
        // A fresh context has the system font; without the item's own, the measured width would
        // not be the drawn one. The old font goes back before the context is released.
        const HGDIOBJ before =
            SelectObject(context, reinterpret_cast<HGDIOBJ>(SendMessageA(item, WM_GETFONT, 0, 0)));
        SIZE extent{};
        GetTextExtentPoint32A(context, text.c_str(), static_cast<int>(text.size()), &extent);
        SelectObject(context, before);
        ReleaseDC(item, context);
        return {extent.cx, room};
    }

private:
    static INT_PTR CALLBACK ignore(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

    HWND hDialog;
};

TEST_F(Dialogs, EveryTextFitsItsItemAndEveryItemTheDialog) {
    for (const char* name : {"ABOUT", "DRIVERS", "FFTOPTIONS", "GLOBALPROPERTIES", "NEWGRAPH",
                             "PROPERTIES", "PRINTSETUP"}) {
        const DialogLayout layout(name, frame.handle());
        ASSERT_NE(layout.handle(), nullptr) << name;
        RECT client{};
        GetClientRect(layout.handle(), &client);
        const std::vector<HWND> items = layout.items();
        // Without this, a dialog with hardly any items would pass the loop below almost unchecked.
        EXPECT_GT(items.size(), 3u) << name;
        for (const HWND item : items) {
            const RECT place = layout.placeOf(item);
            const int id = GetDlgCtrlID(item);
            EXPECT_TRUE(place.left >= 0 && place.top >= 0 && place.right <= client.right &&
                        place.bottom <= client.bottom)
                << name << " item " << id;
            const auto [text, room] = DialogLayout::textAndRoom(item);
            EXPECT_LE(text, room) << name << " item " << id << ' ' << RemoteWindow(item).text();
        }
    }
}

TEST_F(Dialogs, AboutShowsTheVersionAndItsPicturesAndEndsWithOkOrItsCloseBox) {
    // An icon twice its 32 pixels, a frame around it and a shadow of 2 x 2 pixels.
    constexpr zSize ICON_PICTURE{2 * 32 + 2 + 4, 2 * 32 + 2 + 4};
    const zSize logo = zBitmap::fromResource("ABOUTLOGO").size();
    for (const UINT ending : {UINT{WM_COMMAND}, UINT{WM_CLOSE}}) {
        open<AboutDialog>();
        EXPECT_EQ(dialog.item(IDC_ABOUT_VERSION).text(), "Version 1.0");
        const auto sizeOf = [&](int id) {
            RECT client{};
            GetClientRect(dialog.item(id).handle(), &client);
            return zSize{client.right, client.bottom};
        };
        EXPECT_EQ(sizeOf(IDC_ABOUT_ICON), ICON_PICTURE);
        EXPECT_EQ(sizeOf(IDC_ABOUT_LOGO), logo);
        dialog.post(ending, IDOK);
        settle();
        EXPECT_FALSE(IsWindow(dialog.handle())) << ending;
        EXPECT_TRUE(frame.isEnabled());
    }
}

// Fields

using EditFields = DialogFixture;

TEST_F(EditFields, TakeOnlyTheKeysOfTheirKind) {
    const auto typed = [](zEdit&& field) {
        // The literal is split because \x16 followed by 9 would be read as one longer hex escape.
        // The 9 is typed and deleted again, which shows that backspace passes the filter.
        for (const char key : std::string("-1x2.5eA, \x16"
                                          "9\b"))
            field.send(WM_CHAR, key);
        return field.text();
    };
    const zSizer place({0, 0, 200, 20});
    // From the same keys a float field takes sign, point and exponent, an integer field sign and
    // digits, and a hex field digits and the letters e and A, but no sign.
    EXPECT_EQ(typed(FloatEdit(frame, place, 1, "")), "-12.5e");
    EXPECT_EQ(typed(IntegerEdit(frame, place, 1, "")), "-125");
    EXPECT_EQ(typed(HexEdit(frame, place, 1, "")), "125eA");
}

TEST_F(EditFields, HexAndPathFieldsShowAndStoreTheirValues) {
    zDialog host(&frame, "PROPERTIES");
    int32_t number = 0xBEEF;
    HexEdit hex(host, IDC_X_MAXIMUM, &number, 12, INT32_MAX, 0);
    EXPECT_EQ(hex.text(), "BEEF");
    // Eight hex digits cover the 32 bits of the number.
    EXPECT_EQ(hex.send(EM_GETLIMITTEXT), 8);
    hex.setText("10");
    hex.commit();
    EXPECT_EQ(number, 16);

    std::string path = "C:\\Trel\\A.TRX";
    DosPathEdit field(host, IDC_X_MINIMUM, 0, &path);
    EXPECT_TRUE(field.validate());
    field.commit();
    EXPECT_EQ(path, "c:\\trel\\a.trx");
}

TEST_F(EditFields, OverwritingIsConfirmedWithoutTouchingAnyFile) {
    const TempFolder folder;
    const std::string path = folder / "a.trx";
    EXPECT_TRUE(confirmOverwrite(path, "Save"));
    // Trying out the path by creating the file would leave one behind for a save that may still
    // fail or be given up.
    EXPECT_FALSE(std::filesystem::exists(path));

    const auto refusal = [](const std::string& file, int button) {
        // Answered from a second thread, as confirmOverwrite() does not return until its box is
        // closed.
        auto text = std::async(std::launch::async, answerMessageBox, GetCurrentProcessId(), button);
        EXPECT_FALSE(confirmOverwrite(file, "Save"));
        return text.get();
    };
    writeFile(path, "old");
    EXPECT_EQ(refusal(path, IDNO),
              "File " + path + " already exists. Do you wish to overwrite " + path + " ?");
    EXPECT_EQ(readFile(path), "old");
    // a.trx is a file, so nothing can be created below it. Here the answer IDOK just closes the
    // box, and the result is false all the same.
    EXPECT_EQ(refusal(path + "\\b", IDOK),
              "Invalid file path. File " + path + "\\b cannot be created.");
}

using FileDialogs = DialogFixture;

TEST_F(FileDialogs, AddTheExtensionAndLeaveTheCurrentDirectory) {
    const TempFolder folder;
    // A file dialog can change the current directory of the whole process, on which relative paths
    // depend, so it is noted for comparison. The user's thread starts before the dialog does,
    // because that call blocks this one.
    const auto directory = std::filesystem::current_path();
    auto user = std::async(std::launch::async, enterFileName, "Keep", folder / "first");
    EXPECT_EQ(zAskFileToSave(frame, {"Keep", "SESSION1.TRX", {{"Trel", "*.trx"}}, "trx"}),
              folder / "first.trx");
    user.get();
    EXPECT_EQ(std::filesystem::current_path(), directory);
}

// FFT Engine Options

using FftOptions = DialogFixture;

TEST_F(FftOptions, ShowsTheSettingsAndOkAppliesThem) {
    analyser.setCorEnabled(false);
    open<FftOptionsDialog>(analyser, true);
    EXPECT_TRUE(isChecked(IDC_POINTS_512));
    EXPECT_EQ(focusedItem(), IDC_POINTS_512);
    EXPECT_TRUE(isChecked(IDC_ENABLE_PDF));
    EXPECT_FALSE(isChecked(IDC_ENABLE_COR));
    EXPECT_EQ(dialog.item(IDC_AVERAGE_PERIOD).text(), "32");

    // The arrow key moves along the radio buttons and checks the one it reaches: two steps from
    // the one for order 10 give order 12.
    pressKey(VK_DOWN);
    pressKey(VK_DOWN);
    // Each click turns a box over, so the three end opposite to their start: PDF off, COR on,
    // exponential averaging off.
    for (const int id : {IDC_ENABLE_PDF, IDC_ENABLE_COR, IDC_EXP_AVERAGE}) click(id);
    dialog.item(IDC_AVERAGE_PERIOD).setText("65536");
    closeWith(IDOK);
    EXPECT_EQ(analyser.fftOrder(), 12);
    EXPECT_FALSE(analyser.pdfEnabled());
    EXPECT_TRUE(analyser.corEnabled());
    EXPECT_FALSE(analyser.expAvgEnabled());
    EXPECT_EQ(analyser.avgPeriod(), 65536u);
}

TEST_F(FftOptions, RefusedPeriodIsExplainedAndKeepsTheDialogOpen) {
    open<FftOptionsDialog>(analyser, true);
    const RemoteWindow period = dialog.item(IDC_AVERAGE_PERIOD);
    period.setText("0");
    EXPECT_EQ(complaintAfter(IDOK), "The input value was too small.  It must be greater than 1");
    period.setText("65537");
    // complaintAfter() presses OK again, so two presses are queued. Answering one box has to be
    // enough, so the second press must not bring up another.
    dialog.press(IDOK);  // and once more, before the box is up
    EXPECT_EQ(complaintAfter(IDOK), "The input value was too large.  It must be less than 65536");
    EXPECT_TRUE(isOpen());
    EXPECT_FALSE(frame.isEnabled());
    EXPECT_EQ(focusedItem(), IDC_AVERAGE_PERIOD);
    // The whole of 65537, characters 0 to 5, is selected, so typing replaces it.
    EXPECT_EQ(period.send(EM_GETSEL), MAKELRESULT(0, 5));

    // A greyed field is neither checked nor stored.
    EnableWindow(period.handle(), FALSE);
    closeWith(IDOK);
    EXPECT_EQ(analyser.avgPeriod(), 32u);
}

TEST_F(FftOptions, GreyedOkDoesNothingHoweverItArrives) {
    open<FftOptionsDialog>(analyser, false);
    click(IDC_POINTS_256);
    // Return comes through the dialog's keyboard handling, and the WM_COMMAND sent next goes past
    // the button altogether. Greying the button does not stop the latter, so the dialog has to
    // refuse it as well.
    pressKey(VK_RETURN);
    dialog.send(WM_COMMAND, IDOK);
    EXPECT_TRUE(isOpen());
    pressKey(VK_ESCAPE);
    EXPECT_FALSE(IsWindow(dialog.handle()));
    EXPECT_EQ(analyser.fftOrder(), 10);
}

// Install Drivers

class InstallDrivers : public DialogFixture {
protected:
    /// Which of Add, Remove, Default and About are not greyed.
    std::vector<bool> buttons() const {
        return {isEnabled(IDC_DRIVER_ADD), isEnabled(IDC_DRIVER_REMOVE),
                isEnabled(IDC_DRIVER_DEFAULT), isEnabled(IDC_DRIVER_ABOUT)};
    }
    RemoteWindow list() const { return dialog.item(IDC_DRIVER_LIST); }
    std::string label() const { return dialog.item(IDC_DRIVER_CURRENT).text(); }

    DriverManager& drivers = analyser.driverManager();
    LoadedTestDriver driver;
};

TEST_F(InstallDrivers, AddsSelectsDescribesAndRemovesAtOnce) {
    open<DriversDialog>(analyser, true);
    EXPECT_EQ(buttons(), (std::vector{true, false, false, false}));

    dialog.press(IDC_DRIVER_ADD);
    asUser([&] { enterFileName("Add Driver", driver.path()); });
    ASSERT_EQ(list().entries(), Texts{TEST_DRIVER_NAME});
    list().choose(TEST_DRIVER_NAME);
    // A chosen driver can be removed or made the default. About has to wait until one is loaded,
    // which Default does.
    EXPECT_EQ(buttons(), (std::vector{true, true, true, false}));

    click(IDC_DRIVER_DEFAULT);
    EXPECT_NE(drivers.driver(), nullptr);
    EXPECT_EQ(label(), TEST_DRIVER_NAME);
    click(IDC_DRIVER_ABOUT);
    EXPECT_EQ(driver->calls.nAbout, 1);
    EXPECT_EQ((zPoint{driver->calls.x, driver->calls.y}), frame.windowRect().centre());

    // Removing the default driver also ends its being the default, so both the current entry and
    // the label go back to none.
    click(IDC_DRIVER_REMOVE);
    EXPECT_EQ(drivers.currentEntry(), nullptr);
    EXPECT_EQ(list().entries(), Texts{});
    EXPECT_EQ(label(), "No driver selected as default");
    EXPECT_EQ(buttons(), (std::vector{true, false, false, false}));
    // The button that had the focus is greyed now, and the keyboard still works.
    EXPECT_TRUE(IsWindowEnabled(GetFocus()));
}

TEST_F(InstallDrivers, SaysWhatCannotBeAddedOrLoaded) {
    // Adding does not need a driver that can be loaded: this one gets onto the list and fails when
    // made the default.
    ASSERT_TRUE(drivers.add(builtFile(TEST_DRIVER_INCOMPLETE)));
    open<DriversDialog>(analyser, true);
    const std::string path = builtFile(TEST_DRIVER_NAMELESS);
    dialog.press(IDC_DRIVER_ADD);
    // The file dialog and the box belong in one script, because the press is not done with on this
    // thread until both have been answered.
    EXPECT_EQ(asUser([&] {
                  enterFileName("Add Driver", path);
                  return answerMessageBox(GetCurrentProcessId());
              }),
              "Unable to add " + path + ". The file is not a valid driver. ");
    EXPECT_EQ(list().entries().size(), 1u);

    list().choose(TEST_DRIVER_NAME);
    EXPECT_EQ(complaintAfter(IDC_DRIVER_DEFAULT), "Unable to load selected driver.");
    EXPECT_EQ(label(), "No driver selected as default");
}

TEST_F(InstallDrivers, RefusesAPathTwiceButNotANameTwice) {
    ASSERT_TRUE(drivers.add(driver.path()));
    open<DriversDialog>(analyser, true);
    dialog.press(IDC_DRIVER_ADD);
    EXPECT_EQ(asUser([&] {
                  enterFileName("Add Driver", driver.path());
                  return answerMessageBox(GetCurrentProcessId());
              }),
              "Unable to add " + driver.path() + ". The file is not a valid driver. ");
    EXPECT_EQ(list().entries(), Texts{TEST_DRIVER_NAME});

    // Another file, with the same name inside.
    const TempFolder folder;
    const std::string copy = folder / "copy.drv";
    std::filesystem::copy_file(driver.path(), copy);
    dialog.press(IDC_DRIVER_ADD);
    asUser([&] { enterFileName("Add Driver", copy); });
    EXPECT_EQ(list().entries(), (Texts{TEST_DRIVER_NAME, TEST_DRIVER_NAME}));
    closeWith(IDOK);
    Texts paths;
    drivers.rewind();
    while (const DriverEntry* entry = drivers.nextEntry()) paths.push_back(entry->path());
    EXPECT_EQ(paths, (Texts{driver.path(), copy}));
}

TEST_F(InstallDrivers, OnlyDescribesWhenNothingMayChange) {
    ASSERT_TRUE(drivers.add(driver.path()) && drivers.select(TEST_DRIVER_NAME));
    open<DriversDialog>(analyser, false);
    EXPECT_EQ(list().send(LB_GETCURSEL), 0);
    EXPECT_EQ(buttons(), (std::vector{false, false, false, true}));
    // Sent past the greyed button, the command still has to be refused.
    dialog.send(WM_COMMAND, IDC_DRIVER_REMOVE);
    EXPECT_NE(drivers.currentEntry(), nullptr);
}

// Print Setup

class PrintSetup : public DialogFixture {
protected:
    RemoteWindow list() const { return dialog.item(IDC_PRINTER_LIST); }

    // Names a printer that is not on the list, so the dialog cannot show the stored choice and
    // starts at its first entry.
    std::unique_ptr<zPrinterSettings> slot =
        std::make_unique<zPrinterSettings>("Gone", "driver", "LPT1:");
};

TEST_F(PrintSetup, OkChoosesThePrinterAndSetupAloneDoesNot) {
    const FilePrinter first("First");
    const FilePrinter second("Second");
    const std::string secondEntry = "Second, " + second.file();
    open<PrintSetupDialog>(&slot);
    EXPECT_EQ(list().send(CB_GETCURSEL), 0);
    list().choose(secondEntry);
    dialog.press(IDC_PRINTER_SETUP);
    asUser([&] {
        // Print Setup runs over this dialog, which has to be disabled in the meantime; otherwise
        // it could be closed underneath the setup window.
        EXPECT_TRUE(waitUntil([&] { return !dialog.isEnabled(); }));
        waitForWindow(GetCurrentProcessId(), "Print Setup").closeWith(IDCANCEL);
    });
    EXPECT_FALSE(frame.isEnabled());
    // Choosing from the list and visiting Setup have changed just the dialog; the slot is written
    // by OK.
    closeWith(IDCANCEL);
    EXPECT_EQ(slot->szDevice, "Gone");

    open<PrintSetupDialog>(&slot);
    list().choose(secondEntry);
    closeWith(IDOK);
    EXPECT_EQ(slot->szDevice, "Second");
    EXPECT_EQ(slot->szPort, second.file());
    open<PrintSetupDialog>(&slot);
    EXPECT_EQ(list().text(), secondEntry);
}

TEST_F(PrintSetup, WithoutPrintersThereIsNothingToSetUp) {
    open<PrintSetupDialog>(&slot);
    ASSERT_EQ(list().entries(), Texts{});
    EXPECT_FALSE(isEnabled(IDC_PRINTER_SETUP));
    closeWith(IDOK);
    // With nothing to choose, OK puts an empty setting in place of the old one, so a printer that
    // is gone is not kept.
    EXPECT_EQ(*slot, zPrinterSettings{});
}

}  // namespace
