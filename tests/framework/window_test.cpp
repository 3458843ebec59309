/*
 * Exercises the window framework through real messages, mostly at the points where an object ends
 * while something still uses it. Handlers and timers drop their own registrations, windows are
 * closed inside a child's handler or before they have an owner, and drawing guards outlast their
 * display. Deletion is deferred to the message pump, so the tests check a flag or handle before
 * and after pumping.
 */
#include <string>

#include "core/pump.h"
#include "framework/clipboard.h"
#include "framework/display.h"
#include "framework/mdi.h"
#include "tests/support/app_fixture.h"

namespace {

using Framework = AppFixture;

// Reports the life of a Base through a flag that must outlive it. The flag falls as destruction
// begins, before Base's own destructor runs.
template <class Base>
class Watched : public Base {
public:
    template <class... Arguments>
    explicit Watched(bool& alive, Arguments&&... arguments)
        : Base(std::forward<Arguments>(arguments)...), pAlive(&alive) {
        alive = true;
    }
    ~Watched() override { *pAlive = false; }

private:
    bool* pAlive;
};

// The first send runs c, which removes b and itself, so b is skipped; a then consumes the event
// and x is never reached. The second send finds only a, which makes "caa".
TEST_F(Framework, HandlersRunLastFirstAndMayBeRemovedMeanwhile) {
    std::string log;
    zRegistration b, c;
    const auto logging = [&](char name, bool consumes) {
        return mailbox.addHandler(WM_USER, [&, name, consumes](zEvent& event) {
            // This drops the running handler's own registration, yet its captures are read on the
            // next lines, so the mailbox must keep the handler alive until it returns.
            if (name == 'c') b = c = nullptr;
            log += name;
            event.nResult = name;
            return consumes;
        });
    };
    const zRegistration never = logging('x', false), a = logging('a', true);
    b = logging('b', false);
    c = logging('c', false);
    EXPECT_EQ(mailbox.send(WM_USER), 'a');
    mailbox.send(WM_USER);
    EXPECT_EQ(log, "caa");
}

// The child's handler is still on the stack while messages are pumped, so the window may only be
// deleted by a later pump. References to it must read null at once.
TEST_F(Framework, WindowIsNotDeletedBeneathAHandlerOfItsChild) {
    bool alive = false;
    zPane& window = mailbox.adopt(std::make_unique<Watched<zPane>>(alive, &mailbox, zSizer()));
    const zWindowRef reference(&window);
    zPane child(&window, zSizer());
    const zRegistration handler = child.addHandler(WM_USER, [&](zEvent&) {
        window.destroy();
        window.deleteLater();
        pumpMessages();
        EXPECT_TRUE(alive);
        EXPECT_EQ(reference.get(), nullptr);
        return true;
    });
    child.send(WM_USER);
    EXPECT_TRUE(alive);
    pumpMessages();
    EXPECT_FALSE(alive);
}

// Until adopt() the unique_ptr owns the window, and deleting it from the pump would free it twice.
// The close is remembered and carried out after adoption.
TEST_F(Framework, WindowClosedBeforeItsAdoptionIsDeletedAfterIt) {
    bool alive = false;
    auto window = std::make_unique<Watched<zPane>>(alive, &mailbox, zSizer());
    window->send(WM_CLOSE);
    pumpMessages();
    EXPECT_TRUE(alive);
    mailbox.adopt(std::move(window));
    pumpMessages();
    EXPECT_FALSE(alive);
}

TEST_F(Framework, FrameDocksItsMarginsAndOwnsItsChildren) {
    zMdiFrame frame("Frame", WS_OVERLAPPEDWINDOW, 1500);
    zMdiMargin top(frame, zSizer(ZGRAV_TOP, 29)), bottom(frame, zSizer(ZGRAV_BOTTOM, 20));
    top.show();
    bottom.show();
    frame.move({0, 0, 500, 400});
    frame.show();
    const zSize all = frame.clientRect().size();
    // The client gets what the margins leave: 29 + 20 = 49 off the height, and a hidden margin
    // gives its space back.
    EXPECT_EQ(frame.client().windowRect(),
              zRect::at(frame.toScreen({0, 29}), {all.width, all.height - 49}));
    top.show(SW_HIDE);
    EXPECT_EQ(frame.client().windowRect(),
              zRect::at(frame.toScreen({}), {all.width, all.height - 20}));

    bool alive[2] = {};
    for (bool& flag : alive) {
        auto& child =
            frame.adopt(std::make_unique<Watched<zMdiChild>>(flag, frame, WS_OVERLAPPEDWINDOW));
        child.show();
        EXPECT_EQ(frame.activeChild(), &child);
    }
    // The child shown last is active, so closing it leaves the first one for the frame to delete.
    frame.activeChild()->send(WM_CLOSE);
    pumpMessages();
    EXPECT_TRUE(alive[0] && !alive[1]);
    frame.send(WM_CLOSE);
    app.run();
    EXPECT_FALSE(alive[0]);
}

TEST_F(Framework, TimersKeepTheirPeriodsAndIdleHandlersMayRetire) {
    int fast = 0, slow = 0, idle = 0;
    const zRegistration idler = app.addIdleHandler([&] { return ++idle == 2; });
    const zRegistration fastTimer = app.addTimer(100, [&] { ++fast; });
    zRegistration slowTimer = app.addTimer(250, [&] {
        // Ticks at 100 and 200 come before 250, so slow becomes 2 + 1 = 3. A second firing would
        // overwrite it with a larger number.
        slow = fast + 1;
        slowTimer = nullptr;
    });
    ASSERT_TRUE(runUntil([&] { return fast == 7; }));
    EXPECT_EQ(slow, 3);
    EXPECT_EQ(idle, 2);
}

// Moves the owner into an inner scope, so the object must go with the new owner and not wait for
// the emptied one.
template <class Owner>
void expectDeletedWith(Owner owner) {
    const HGDIOBJ object = owner.handle();
    ASSERT_NE(GetObjectType(object), 0u);
    { const Owner last = std::move(owner); }
    EXPECT_EQ(GetObjectType(object), 0u);
}

TEST_F(Framework, GdiOwnersDeleteTheirObjects) {
    expectDeletedWith(zPen(ZCOLOUR_BLACK, PS_DOT));
    expectDeletedWith(zBrush::hatched(ZCOLOUR_WHITE, HS_CROSS));
    expectDeletedWith(zFont({.szFace = "Liberation Sans", .nHeight = 12}));
    expectDeletedWith(zBitmap::monochrome({4, 4}));
}

// The clipboard deletes the bitmaps it is given; Wine's stock bitmap then stays deleted.
TEST_F(Framework, BitmapsForAnEmptyAreaAreTheirOwnersToDelete) {
    for (const zSize empty : {zSize{0, 10}, zSize{10, 0}, zSize{0, 0}}) {
        zBitmap bitmap = zScreenDisplay().makeBitmap(empty);
        ASSERT_TRUE(bitmap);
        EXPECT_NE(static_cast<HGDIOBJ>(bitmap.handle()), GetStockObject(STOCK_LAST + 1));
        zClipboard clipboard(mailbox);
        // Clearing also discards the bitmap put there in the previous round, which is when a
        // shared one would be deleted.
        ASSERT_TRUE(clipboard.clear());
        clipboard.put(std::move(bitmap));
    }
}

TEST_F(Framework, DisplayGuardsOutliveTheirDisplay) {
    const zBitmap bitmap = zScreenDisplay().makeBitmap({4, 4});
    auto display = std::make_unique<zMemoryDisplay>(bitmap);
    HGDIOBJ pen = nullptr;
    HDC context = nullptr;
    {
        const auto selected = display->select(zPen(zColour(255, 0, 0)));
        EXPECT_EQ(display->lockCount(), 1);
        display->line({0, 1}, {4, 1});
        context = display->lock();
        pen = GetCurrentObject(context, OBJ_PEN);
        // The display goes first, while the guard still has its pen selected. The device context
        // must last until the guard has restored and released it.
        display.reset();
    }
    EXPECT_EQ(GetObjectType(pen), 0u);
    EXPECT_EQ(GetObjectType(context), 0u);
    // The red pixel shows that the line reached the bitmap, which can be selected again only once
    // the old context has let go of it.
    EXPECT_EQ(GetPixel(zMemoryDisplay(bitmap).lock(), 2, 1), RGB(255, 0, 0));
}

}  // namespace
