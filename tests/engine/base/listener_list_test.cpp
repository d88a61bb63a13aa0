/*
 * Checks which listener a removal takes, what a raise calls while the list is being changed, and
 * how an exception passes through. Scribes write letters to a shared page, so its text gives the
 * calls in their order.
 */
#include "engine/base/listener_list.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace kesto {
namespace {

struct Scribe : Referable {
  Scribe(std::string& page, char letter) : page(page), letter(letter) {}
  void Write() { page += letter; }
  void Shout() { page += '!'; }

  std::string& page;
  char letter;
};

TEST(ListenerList, RemovesTheLastListenerOfTheSameObjectAndMethod) {
  std::string page;
  Scribe a(page, 'a'), b(page, 'b');
  ListenerList<> list;
  list.Add(&a, &Scribe::Write);
  list.Add(&b, &Scribe::Write);
  list.Add(&a, &Scribe::Write);
  list.Add(&a, &Scribe::Shout);

  list.Remove(&a, &Scribe::Write);
  // Neither the same object nor the same method is enough: b did not add Shout, so a's Shout
  // stays.
  list.Remove(&b, &Scribe::Shout);
  list.Raise();
  EXPECT_EQ(page, "ab!");
}

TEST(ListenerList, RaiseCallsASnapshotButNeverADestroyedObject) {
  std::string page;
  Scribe removed(page, 'r'), added(page, 'n');
  auto destroyed = std::make_unique<Scribe>(page, 'd');
  ListenerList<> list;
  const Listener<> meddler = [&] {
    list.Remove(&removed, &Scribe::Write);
    list.Add(&added, &Scribe::Write);
    destroyed.reset();
  };
  list.Add(meddler);
  list.Add(&removed, &Scribe::Write);
  list.Add(destroyed.get(), &Scribe::Write);

  list.Raise();
  // The removed listener was in the snapshot and is still called, the added one was not, and the
  // destroyed one is skipped although it was.
  EXPECT_EQ(page, "r");
  list.Remove(meddler);
  list.Raise();
  EXPECT_EQ(page, "rn");
}

TEST(ListenerList, AFailureEndsTheRaiseAndReachesTheRaiser) {
  int heard = 0;
  ListenerList<int> list;
  list.Add([&](int value) { heard += value; });
  list.Add([](int) { throw std::runtime_error("no"); });
  list.Add([&](int value) { heard += value; });
  EXPECT_THROW(list.Raise(3), std::runtime_error);
  // The third listener is not reached, or this would be 6.
  EXPECT_EQ(heard, 3);
}

}  // namespace
}  // namespace kesto
