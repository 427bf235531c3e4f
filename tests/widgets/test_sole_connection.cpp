/*
 * Checks SoleConnection, a holder that keeps at most one connection from a signal to a listener.
 * Each case runs its steps against a fresh sender, two listeners and a holder. It then renames the
 * sender once, which emits objectNameChanged, and compares how often each listener ran and whether
 * the holder reports a connection.
 */
#include "widgets/SoleConnection.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

// FirstListenerGoes and HolderGoes destroy objects mid-case, which is why the first listener is a
// unique_ptr and the holder a std::optional.
enum class Step { ConnectFirst, ConnectSecond, Drop, FirstListenerGoes, HolderGoes };

// One signal, two listeners, and the holder of the one connection between them:
// after the steps the signal is emitted once and each listener counts its runs.
TEST(SoleConnection, OneListenerAtATimeRunningOnce)
{
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int firstRuns;
        int secondRuns;
        bool connected;
    };
    const Case cases[] = {
        {"the same listener connected twice runs once", {Step::ConnectFirst, Step::ConnectFirst}, 1, 0, true},
        {"a listener replaces the one before", {Step::ConnectFirst, Step::ConnectSecond}, 0, 1, true},
        {"dropped, none runs", {Step::ConnectFirst, Step::Drop}, 0, 0, false},
        {"connected again after a drop", {Step::ConnectSecond, Step::Drop, Step::ConnectFirst}, 1, 0, true},
        {"a listener gone runs no more", {Step::ConnectFirst, Step::FirstListenerGoes}, 0, 0, false},
        {"the connection ends with its holder", {Step::ConnectFirst, Step::HolderGoes}, 0, 0, false},
        {"nothing connected", {}, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QObject sender;
        auto first = std::make_unique<QObject>();
        QObject second;
        int firstRuns = 0;
        int secondRuns = 0;
        std::optional<SoleConnection> holder(std::in_place);
        for (const Step step : c.steps) {
            switch (step) {
            case Step::ConnectFirst:
                holder->connect(&sender, &QObject::objectNameChanged, first.get(), [&] { ++firstRuns; });
                break;
            case Step::ConnectSecond:
                holder->connect(&sender, &QObject::objectNameChanged, &second, [&] { ++secondRuns; });
                break;
            case Step::Drop:
                holder->drop();
                break;
            case Step::FirstListenerGoes:
                first.reset();
                break;
            case Step::HolderGoes:
                holder.reset();
                break;
            }
        }
        sender.setObjectName(QStringLiteral("changed"));
        EXPECT_EQ(firstRuns, c.firstRuns);
        EXPECT_EQ(secondRuns, c.secondRuns);
        // A destroyed holder counts as not connected, so holder is tested before connected() is
        // called.
        EXPECT_EQ(holder && holder->connected(), c.connected);
    }
}

} // namespace
