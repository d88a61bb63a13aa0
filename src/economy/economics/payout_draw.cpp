/*
 * Draws payouts for one specification and records the progress in the caller's DrawEntry. A random
 * number of slots is filled, each by scripted payouts if some match the current draw number, and
 * otherwise by the draw mode: a plain random pick, a deck of cards, or a pick that steers the
 * average value towards a target. Every payout goes through Pay, which adds the result and updates
 * the totals that later slots read. The deck and the totals live in the entry, so they carry over
 * to the next draw when the caller keeps it.
 */
#include "economy/economics/payout_draw.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "core/util/collection_extensions.h"
#include "core/util/saturating.h"
#include "engine/base/log.h"

namespace kesto {
namespace {

// Both ends included, also where the upper one is the largest int.
int RandomFromTo(int min, int max) {
  // Equal or reversed bounds yield the lower argument, which also keeps the count below from being
  // zero or negative.
  if (max <= min) return min;
  // Widened first, since 0 to 2147483647 has 2147483648 values, one more than an int can hold.
  const auto count = static_cast<uint64_t>(int64_t{max} - min) + 1;
  return static_cast<int>(min + static_cast<int64_t>(Rng().Next() % count));
}

struct PayoutValueDistanceEntry {
  const PayoutContentItem* payout;
  int64_t distance;  // From the value that would bring the average to its target.
  int64_t weight = 0;
};

// Ranks the candidates from the farthest, whose weight is 0, and favours the nearer ones steeply.
const PayoutContentItem& PickByNearness(std::vector<PayoutValueDistanceEntry> candidates) {
  std::ranges::stable_sort(candidates, std::greater(), &PayoutValueDistanceEntry::distance);
  int64_t rank = 0, total = 0;
  for (PayoutValueDistanceEntry& candidate : candidates) {
    // The nearest candidate has no lag, so the minimum of 1 prevents a division by zero.
    const int64_t lag = std::max<int64_t>(candidate.distance - candidates.back().distance, 1);
    // Distances 8, 5, 3 and 2 have lags 6, 3, 1 and 1 and so get weights 0, 0 (1 / 3 rounded
    // down), 16 and 81. The last candidate's lag is always 1, so two candidates are enough for a
    // total above zero, which the modulo below needs.
    total += candidate.weight = rank * rank * rank * rank / lag;
    ++rank;
  }
  // The ticket is below the total, so the walk ends before the list does. With weights 0, 0, 16
  // and 81, tickets 0 to 15 choose the third candidate and 16 to 96 the fourth. A weight of 0
  // never wins.
  auto ticket = static_cast<int64_t>(Rng().Next() % total);
  auto winner = candidates.begin();
  while ((ticket -= winner->weight) >= 0) ++winner;
  return *winner->payout;
}

class Draw {
 public:
  Draw(const PayoutSpecification& spec, const PayoutsByName& payouts, DrawEntry& entry)
      : _spec(spec), _payouts(payouts), _entry(entry) {}

  // Callable on a temporary only, because it moves the results out and leaves the object spent.
  std::vector<PayoutResult> Run() && {
    for (int slots = RandomFromTo(_spec.MinItemsPerDraw, _spec.MaxItemsPerDraw); slots > 0; --slots) {
      if (!PayScripted()) Pay(ChooseByMode());
    }
    return std::move(_results);
  }

 private:
  // Paying moves the draw number on, so a run of scripted payouts in ascending order shares one slot.
  bool PayScripted() {
    bool scripted = false;
    for (const ScriptedPayoutResult& forced : _spec.ScriptedPayouts) {
      // With the draw number at 3, entries for 3 and then 4 both pay now. Listed as 4 and then 3,
      // only 3 pays, and 4 is left for the next slot.
      if (forced.NthDraw != _entry.nthDraw) continue;
      Pay(Find(forced.PayoutName));
      scripted = true;
    }
    return scripted;
  }

  void Pay(const PayoutContentItem* payout) {
    // Without a payout the totals and the draw number stay as they are.
    if (!payout) return;
    const int amount = RandomFromTo(payout->MinAmount, payout->MaxAmount);
    _results.push_back({payout->RewardID, amount, payout->ItemName});
    // The amount is widened before multiplying, so the product is formed in 64 bits and only the
    // sum is limited.
    _entry.totalDrawValue = Saturate(_entry.totalDrawValue + int64_t{amount} * payout->UnitValue);
    _entry.totalDrawCount = SaturatingAdd(_entry.totalDrawCount, 1);
    _entry.nthDraw = SaturatingAdd(_entry.nthDraw, 1);
  }

  const PayoutContentItem* ChooseByMode() {
    if (_spec.IncludedPayoutItems.empty()) return Fail("includes no payouts");
    switch (_spec.DrawMode) {
      case PayoutDrawMode::FullRandom:
        return Find(KestoExtensions::GetRandom(_spec.IncludedPayoutItems));
      case PayoutDrawMode::FixedOdds:
        return TakeCard();
      case PayoutDrawMode::TargetedValue:
        return SteerTowardsTarget();
    }
    return nullptr;
  }

  const PayoutContentItem* TakeCard() {
    std::vector<std::string>& deck = _entry.deck;
    // Cards are not put back, so the odds hold exactly over a whole deck. Weights 1 and 3 with a
    // DrawModeValue of 2 make eight cards, two of one payout and six of the other.
    if (deck.empty()) deck = NewDeck();
    if (deck.empty()) return nullptr;
    const auto card = deck.begin() + Rng().Range(0, static_cast<int>(deck.size()));
    // Looked up before the erase, which invalidates the iterator and the name it refers to.
    const PayoutContentItem* payout = Find(*card);
    deck.erase(card);
    return payout;
  }

  std::vector<std::string> NewDeck() const {
    std::vector<std::string> deck;
    for (int pass = 0; pass < _spec.DrawModeValue; ++pass) {
      for (const std::string& name : _spec.IncludedPayoutItems) {
        const PayoutContentItem* payout = Find(name);
        // One unknown name discards the whole deck, so a partial one with shifted odds is never
        // stored.
        if (!payout) return {};
        deck.insert(deck.end(), std::max(payout->Weight, 0), name);
      }
    }
    return deck;
  }

  const PayoutContentItem* SteerTowardsTarget() const {
    if (_spec.IncludedPayoutItems.size() < 2) return Fail("needs two payouts or more to aim at a value");
    const int64_t target = _spec.DrawModeValue;
    // The value the next payout should have to bring the average onto the target. With a target of
    // 100 and four payouts averaging 90, it is 100 + 4 * 10 = 140, and (360 + 140) / 5 is 100.
    const int64_t need = target + _entry.totalDrawCount * (target - _entry.GetAverageValue());
    std::vector<PayoutValueDistanceEntry> candidates;
    for (const std::string& name : _spec.IncludedPayoutItems) {
      const PayoutContentItem* payout = Find(name);
      if (!payout) return nullptr;
      candidates.push_back({payout, std::abs(payout->GetExpectedValue() - need)});
    }
    return &PickByNearness(std::move(candidates));
  }

  const PayoutContentItem* Find(const std::string& name) const {
    const auto found = _payouts.find(name);
    return found != _payouts.end() ? found->second
                                   : Fail(fmt::format("names the unknown payout \"{}\"", name));
  }

  const PayoutContentItem* Fail(std::string_view problem) const {
    Log::Error("[ECONOMY] The payout context \"{}\" {}.", _spec.PayoutContext, problem);
    return nullptr;
  }

  const PayoutSpecification& _spec;
  const PayoutsByName& _payouts;
  DrawEntry& _entry;
  std::vector<PayoutResult> _results;
};

}  // namespace

std::vector<PayoutResult> DrawPayouts(const PayoutSpecification& spec, const PayoutsByName& payouts,
                                      DrawEntry& entry) {
  return Draw(spec, payouts, entry).Run();
}

}  // namespace kesto
