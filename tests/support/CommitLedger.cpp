#include "support/CommitLedger.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <set>

#include "engine/Engine.h"
#include "engine/storage/Database.h"
#include "engine/storage/Store.h"
#include "support/Failure.h"

namespace playtest::CommitLedger {
namespace {

using namespace engine;

/// A state of the store: each key with a digest of its value, one per line, in key order.
using State = std::string;

int ledger = -1;
State lastNoted;

std::filesystem::path LedgerFile(const std::filesystem::path& dataFolder) { return dataFolder / "commits.ledger"; }

std::uint64_t Digest(std::string_view text) {
  std::uint64_t hash = 14695981039346656037u;
  for (const char character : text) hash = (hash ^ static_cast<unsigned char>(character)) * 1099511628211u;
  return hash;
}

void AddEntry(State& state, std::string_view key, std::string_view value) {
  state += fmt::format("{}\t{:016x}\n", key, Digest(value));
}

State StoreState() {
  State state;
  for (const std::string& key : Store::Keys()) AddEntry(state, key, *Store::Get(key));
  return state;
}

/// What the disk holds. A game killed before it made its save has saved nothing.
State SavedState(const std::filesystem::path& dataFolder) {
  State state;
  const std::filesystem::path file = dataFolder / "save.db";
  if (!std::filesystem::exists(file)) return state;
  for (const auto& [key, value] : Database(file).ReadAll()) AddEntry(state, key, value);
  return state;
}

/// Runs just before the store's commit: one write, so that a kill leaves a whole state or none.
void NoteState() {
  State state = StoreState();
  if (state == lastNoted) return;
  const std::string record = state + "\n";
  if (write(ledger, record.data(), record.size()) != static_cast<ssize_t>(record.size())) {
    throw Failure("can't write the ledger of commits");
  }
  lastNoted = std::move(state);
}

/// The records, in either order, that are in one state and not the same in the other.
std::string Differences(const State& saved, const State& noted) {
  const auto lines = [](const State& state) {
    std::set<std::string> result;
    for (const auto line : std::views::split(state, '\n')) result.emplace(line.begin(), line.end());
    return result;
  };
  const std::set<std::string> savedLines = lines(saved);
  const std::set<std::string> notedLines = lines(noted);
  std::set<std::string> keys;
  for (const auto& [one, other] : {std::pair(&savedLines, &notedLines), std::pair(&notedLines, &savedLines)}) {
    for (const std::string& line : *one) {
      if (!line.empty() && !other->contains(line)) keys.insert(line.substr(0, line.find('\t')));
    }
  }
  return fmt::format("{}", fmt::join(keys, ", "));
}

}  // namespace

void Start(const std::filesystem::path& dataFolder) {
  if (ledger >= 0) return;
  ledger = open(LedgerFile(dataFolder).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
  if (ledger < 0) throw Failure("can't write {}", LedgerFile(dataFolder).string());
  lastNoted = SavedState(dataFolder);
  const std::string record = lastNoted + "\n";
  if (write(ledger, record.data(), record.size()) != static_cast<ssize_t>(record.size())) {
    throw Failure("can't write the ledger of commits");
  }
  Loop::Add(Phase::FrameEnd, NoteState, -1);
}

void Check(const std::filesystem::path& dataFolder) {
  std::ifstream file(LedgerFile(dataFolder));
  if (!file) throw Failure("there is no ledger of commits in {}", dataFolder.string());
  std::vector<State> noted;
  State state;
  for (std::string line; std::getline(file, line);) {
    // A state cut short by the kill has no blank line after it, and was not yet being committed.
    if (line.empty()) {
      noted.push_back(std::exchange(state, {}));
    } else {
      state += line + "\n";
    }
  }
  if (noted.empty()) throw Failure("the ledger of commits is empty");

  const State saved = SavedState(dataFolder);
  const bool isLast = saved == noted.back();
  const bool isBeingCommitted = noted.size() > 1 && saved == noted[noted.size() - 2];
  if (!isLast && !isBeingCommitted) {
    throw Failure("after the kill, the save is not as committed; these records differ: {}",
                  Differences(saved, noted.back()));
  }
}

}  // namespace playtest::CommitLedger
