// gosyntax against the Go toolchain's own front end, on the Go sources that
// come with it (the src and test trees of GOROOT, about 8,600 files): the
// same files must be accepted and rejected as gofmt -e decides, and the
// listing of every file (errors, comment groups, doc and line comments,
// struct fields, a digest of the whole tree, printed forms) must match the
// one golisting/main.go prints from go/parser.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "gosyntax/parser.h"
#include "tests/gosyntax/listing.h"
#include "tests/support/process.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ProcessOptions;
using testsupport::ProcessResult;
using testsupport::RunProcess;

// Files whose listing differs from go/parser's for a reason that makes ours
// right, each with that reason.
const std::map<std::string, std::string>& KnownListingDifferences() {
  // The map is built once, on the first call, and never freed, so the reference returned here
  // stays good for the whole run and no destructor runs at exit.
  static const auto* known = [] {
    auto* m = new std::map<std::string, std::string>;
    const std::string physical_lines =
        "comment groups and doc comments follow physical lines; go/parser groups by the lines that //line "
        "directives claim";
    // Keys are paths below GOROOT with forward slashes, the form Relative gives, so "z2" becomes
    // "test/dwarf/dwarf.dir/z2.go". z18 is not in the list, and adding it without need fails the
    // test: ListingMatchesGoParser also demands that each entry here still differs.
    for (const char* name : {"z2", "z3", "z4", "z5", "z6", "z7", "z8", "z9", "z10", "z11", "z12", "z13", "z14",
                             "z15", "z16", "z17", "z19", "z20"}) {
      (*m)[std::string("test/dwarf/dwarf.dir/") + name + ".go"] = physical_lines;
    }
    (*m)["test/dwarf/linedirectives.go"] = physical_lines;
    const std::string physical_errors =
        "error positions are physical; go/parser reports (and orders) errors by //line directive positions";
    (*m)["test/fixedbugs/issue15611.go"] = physical_errors;
    (*m)["test/fixedbugs/issue18393.go"] = physical_errors;
    (*m)["test/fixedbugs/issue32133.go"] = physical_errors;
    return m;
  }();
  return *known;
}

// Go's caches go into the build directory rather than the user's home. GOPROXY=off forbids module
// downloads and GOTOOLCHAIN=local keeps the go command from switching to another toolchain, so a
// run depends on what is installed.
ProcessOptions GoEnvironment() {
  const std::string build = GOSYNTAX_TEST_BUILD_DIR;
  ProcessOptions options;
  options.env = {{"GOCACHE", build + "/gocache"}, {"GOPATH", build + "/gopath"}, {"GOFLAGS", "-mod=mod"},
                 {"GOPROXY", "off"},             {"GO111MODULE", "on"},         {"GOTOOLCHAIN", "local"}};
  return options;
}

struct Corpus {
  std::string root;                // GOROOT
  std::vector<std::string> files;  // sorted
};

// The files gofmt considers when walking GOROOT/src and GOROOT/test:
// regular *.go files whose names do not start with a dot.
const Corpus& GoCorpus() {
  static const Corpus* corpus = [] {
    auto* c = new Corpus;
    c->root = QUILLON_GO_CORPUS_ROOT;
    if (c->root.empty() || !fs::is_directory(c->root + "/src")) {
      // An empty root is how callers learn that there is no corpus; both tests assert on it before
      // they use the file list.
      c->root.clear();
      return c;
    }
    for (const char* tree : {"src", "test"}) {
      for (const auto& entry : fs::recursive_directory_iterator(c->root + "/" + tree)) {
        std::string name = entry.path().filename().string();
        // A directory may itself be called something.go, so the name alone does not decide.
        if (!entry.is_directory() && name.size() > 3 && name[0] != '.' && name.ends_with(".go")) {
          c->files.push_back(entry.path().string());
        }
      }
    }
    // Directory iteration has no fixed order. Sorting keeps the indices, and with them the order
    // of reported files, the same from run to run.
    std::sort(c->files.begin(), c->files.end());
    return c;
  }();
  return *corpus;
}

// Runs fn(i) for every i below n on all cores.
void ParallelFor(size_t n, const std::function<void(size_t)>& fn) {
  // The workers share this counter, and each fetch-and-increment hands an index to exactly one of
  // them. A slow file therefore holds up one worker while the others go on. fn runs on several
  // threads at once, so it may write only to what belongs to its own index.
  std::atomic<size_t> next{0};
  std::vector<std::thread> workers;
  // hardware_concurrency may return 0 when the number is unknown; without the lower bound no
  // worker would start and nothing would be run.
  unsigned count = std::max(1u, std::thread::hardware_concurrency());
  for (unsigned w = 0; w < count; ++w) {
    workers.emplace_back([&] {
      for (size_t i; (i = next++) < n;) fn(i);
    });
  }
  // The workers refer to next, n and fn by reference, so they must end before this function
  // returns.
  for (std::thread& t : workers) t.join();
}

// The path must start with root and a slash: with root "/go", "/go/src/a.go" gives "src/a.go".
std::string Relative(const std::string& root, const std::string& path) { return path.substr(root.size() + 1); }

TEST(GoCorpusTest, AcceptsAndRejectsTheFilesGofmtDoes) {
  const Corpus& corpus = GoCorpus();
  ASSERT_FALSE(corpus.root.empty()) << "no Go corpus at " << QUILLON_GO_CORPUS_ROOT;
  // Guards against a partial corpus, on which agreement would prove little.
  ASSERT_GT(corpus.files.size(), 8000u);
  const std::string gofmt = GOFMT_EXECUTABLE;

  // gofmt -e prints every syntax error as PATH:LINE:COL: MESSAGE.
  ProcessResult r = RunProcess({gofmt, "-e", "-l", corpus.root + "/src/", corpus.root + "/test/"}, GoEnvironment());
  std::set<std::string> corpus_files(corpus.files.begin(), corpus.files.end());
  std::set<std::string> gofmt_rejects;
  std::stringstream lines(r.err);
  // Only the text before the first colon matters, and only if it is a corpus path:
  // "/go/test/a.go:3:5: expected ..." counts for "/go/test/a.go". Other messages drop out, and the
  // set folds a file's many errors into one. The exit status is not checked, since gofmt fails as
  // soon as one file has a syntax error.
  for (std::string line; std::getline(lines, line);) {
    size_t colon = line.find(':');
    if (colon != std::string::npos && corpus_files.count(line.substr(0, colon))) {
      gofmt_rejects.insert(line.substr(0, colon));
    }
  }
  ASSERT_GT(gofmt_rejects.size(), 100u) << "gofmt reported fewer rejected files than the corpus has:\n" << r.err;

  // Not vector<bool>, which packs its elements into shared words: threads that set neighbouring
  // flags would then race.
  std::vector<char> rejected(corpus.files.size());
  ParallelFor(corpus.files.size(), [&](size_t i) {
    // Each file gets a FileSet of its own, so the threads share no position table.
    gosyntax::FileSet fset;
    rejected[i] = !gosyntax::ReadAndParseFile(fset, corpus.files[i]).ok();
  });
  std::vector<std::string> disagreements;
  for (size_t i = 0; i < corpus.files.size(); ++i) {
    bool gofmt_rejected = gofmt_rejects.count(corpus.files[i]) > 0;
    if (static_cast<bool>(rejected[i]) != gofmt_rejected) {
      disagreements.push_back(std::string(gofmt_rejected ? "gofmt rejects, we accept: " : "gofmt accepts, we reject: ") +
                              corpus.files[i]);
    }
  }
  // The streamed message is evaluated only when the check fails, so front() is not reached on an
  // empty vector.
  EXPECT_TRUE(disagreements.empty()) << disagreements.size() << " disagreements, e.g. " << disagreements.front();
}

// Splits a listing into one block per file.
std::map<std::string, std::vector<std::string>> Blocks(const std::string& listing) {
  std::map<std::string, std::vector<std::string>> blocks;
  // Points into the map, whose elements do not move when others are added. Lines before the first
  // "file " line belong to no block and are dropped.
  std::vector<std::string>* current = nullptr;
  std::stringstream in(listing);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("file ", 0) == 0) {
      // Indexing creates the block even if no lines follow, so a file with an empty listing still
      // counts in the size check of ListingMatchesGoParser.
      current = &blocks[line.substr(5)];
    } else if (current != nullptr) {
      current->push_back(line);
    }
  }
  return blocks;
}

TEST(GoCorpusTest, ListingMatchesGoParser) {
  const Corpus& corpus = GoCorpus();
  ASSERT_FALSE(corpus.root.empty()) << "no Go corpus at " << QUILLON_GO_CORPUS_ROOT;
  const std::string program = GOLISTING_PATH;  // built with the tests

  std::string names;
  for (const std::string& f : corpus.files) names += f + "\n";
  ProcessOptions run = GoEnvironment();
  run.stdin_text = names;
  ProcessResult listed = RunProcess({program}, run);
  ASSERT_EQ(listed.exit_status, 0) << listed.err;
  std::map<std::string, std::vector<std::string>> theirs = Blocks(listed.out);
  // Checked first because theirs[path] below would quietly make an empty block for a file that the
  // program left out.
  ASSERT_EQ(theirs.size(), corpus.files.size());

  std::vector<std::string> ours(corpus.files.size());
  ParallelFor(corpus.files.size(), [&](size_t i) { ours[i] = testsupport::GoListing(corpus.files[i], false); });

  std::vector<std::string> unexpected;
  std::set<std::string> differing;
  for (size_t i = 0; i < corpus.files.size(); ++i) {
    const std::string& path = corpus.files[i];
    const std::vector<std::string>& want = theirs[path];
    std::vector<std::string> got = Blocks(ours[i])[path];
    // Runs to the longer listing, so that surplus lines on either side count: with three lines
    // wanted and two given, the last step compares the third line with "(end)".
    size_t n = std::max(want.size(), got.size());
    for (size_t k = 0; k < n; ++k) {
      std::string w = k < want.size() ? want[k] : "(end)";
      std::string g = k < got.size() ? got[k] : "(end)";
      if (testsupport::ListingLinesAgree(w, g)) continue;
      // Recorded before the known differences are filtered out, because the loop at the end needs
      // to see that those files still differ.
      differing.insert(Relative(corpus.root, path));
      if (!KnownListingDifferences().count(Relative(corpus.root, path))) {
        unexpected.push_back(path + "\n  go/parser: " + w.substr(0, 400) + "\n  gosyntax:  " + g.substr(0, 400));
      }
      // One difference per file is enough; after a missing or extra line, the lines that follow
      // would be compared out of step.
      break;
    }
  }
  std::string report;
  for (size_t i = 0; i < unexpected.size() && i < 10; ++i) report += unexpected[i] + "\n";
  EXPECT_TRUE(unexpected.empty()) << unexpected.size() << " files differ from go/parser's listing:\n" << report;
  for (const auto& [file, reason] : KnownListingDifferences()) {
    EXPECT_TRUE(differing.count(file)) << file << " is listed as a known difference but agrees now";
  }
}

}  // namespace
