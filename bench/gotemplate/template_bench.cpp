// Executing a 2000-line template that ranges over 1000 objects with
// operation calls, here and (for comparison, in the same run) with Go's
// text/template: the Go program gotemplatebench times the same template on
// the same records and must produce the same output.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "gotemplate/bind.h"
#include "gotemplate/template.h"

namespace {

using gotemplate::Bind;
using gotemplate::BoundObject;
using gotemplate::MethodTable;

// The model the template walks: Data hands out Records and Owners, and each Record points at one
// Owner. Go prints a pointer to such a type in package main as in kTypeName. The table is a
// function-local static, so it is built once, on the first call.
class Owner : public BoundObject<Owner> {
 public:
  static constexpr std::string_view kTypeName = "*main.Owner";
  static const MethodTable& TemplateMethods() {
    static const MethodTable table = {Bind("Name", &Owner::Name)};
    return table;
  }
  explicit Owner(std::string name) : name_(std::move(name)) {}
  std::string Name() const { return name_; }

 private:
  std::string name_;
};

class Record : public BoundObject<Record> {
 public:
  static constexpr std::string_view kTypeName = "*main.Record";
  static const MethodTable& TemplateMethods() {
    // The text on the left is what the template writes after the dot. Owner is bound to GetOwner
    // because a member function named Owner would clash with the class name used inside Record.
    static const MethodTable table = {
        Bind("ID", &Record::ID),         Bind("Name", &Record::Name),   Bind("Price", &Record::Price),
        Bind("Active", &Record::Active), Bind("Tags", &Record::Tags),   Bind("Owner", &Record::GetOwner),
        Bind("Score", &Record::Score),   Bind("Label", &Record::Label),
    };
    return table;
  }
  int64_t ID() const { return id; }
  std::string Name() const { return name; }
  double Price() const { return price; }
  bool Active() const { return active; }
  // Returns a copy. The template asks for .Tags three times per record (range, len, index), so
  // those copies are part of the measured time.
  std::vector<std::string> Tags() const { return tags; }
  const Owner* GetOwner() const { return owner; }
  // With id 999 and the last section's multiplier 21, 20979 % 97 gives 27.
  int64_t Score(int64_t mult) const { return id * mult % 97; }
  std::string Label(std::string_view prefix, std::string_view suffix) const {
    return std::string(prefix) + name + std::string(suffix);
  }

  int64_t id = 0;
  std::string name;
  double price = 0;
  bool active = false;
  std::vector<std::string> tags;
  // Not owned: points into Data::owner_storage, which has to outlive the record.
  const Owner* owner = nullptr;
};

class Data : public BoundObject<Data> {
 public:
  static constexpr std::string_view kTypeName = "*main.Data";
  static const MethodTable& TemplateMethods() {
    static const MethodTable table = {
        Bind("Title", &Data::Title), Bind("Items", &Data::Items),
        Bind("Count", &Data::Count), Bind("Owners", &Data::Owners),
    };
    return table;
  }
  std::string Title() const { return "Inventory"; }
  std::vector<const Record*> Items() const { return items; }
  int64_t Count() const { return static_cast<int64_t>(records.size()); }
  // std::map iterates in key order, and Go's text/template also ranges over a map by sorted key,
  // so both outputs list the owners alike.
  std::map<std::string, const Owner*> Owners() const { return owners; }

  // The two vectors of unique_ptr own the objects; items and owners only point at them. Because
  // each object has its own allocation, those pointers stay valid when the vectors grow.
  std::vector<std::unique_ptr<Owner>> owner_storage;
  std::vector<std::unique_ptr<Record>> records;
  std::vector<const Record*> items;
  std::map<std::string, const Owner*> owners;
};

// Keep in sync with makeData in go/main.go.
std::unique_ptr<Data> MakeData() {
  auto data = std::make_unique<Data>();
  for (int i = 0; i < 10; ++i) {
    data->owner_storage.push_back(std::make_unique<Owner>("owner" + std::to_string(i)));
    data->owners[data->owner_storage.back()->Name()] = data->owner_storage.back().get();
  }
  for (int i = 0; i < 1000; ++i) {
    auto r = std::make_unique<Record>();
    char name[16];
    std::snprintf(name, sizeof name, "item%04d", i);
    r->id = i;
    r->name = name;
    // Multiples of 1.25 are exact in binary and need at most two decimals, so "%.2f" never has to
    // round: item 999 prints 1248.75.
    r->price = i * 1.25;
    r->active = i % 3 != 0;
    r->owner = data->owner_storage[i % 10].get();
    // Gives one to four tags, never none, which {{index .Tags 0}} depends on. Record 6 gets three:
    // t6, t0, t1.
    for (int t = 0; t <= i % 4; ++t) r->tags.push_back("t" + std::to_string((i + t) % 7));
    // The raw pointer is taken before the move below, which leaves r null.
    data->items.push_back(r.get());
    data->records.push_back(std::move(r));
  }
  return data;
}

// Twenty sections of 100 lines: a header of plain text and actions, then a
// range over the records whose body calls their operations.
std::string MakeTemplate() {
  std::string t;
  for (int s = 0; s < 20; ++s) {
    t += "{{/* section " + std::to_string(s) + " */}}\n";
    t += "== {{.Title}} section " + std::to_string(s) + " of {{.Count}} records ==\n";
    for (int line = 0; line < 86; ++line) {
      t += "static line " + std::to_string(line) + " of section " + std::to_string(s) +
           (line % 10 == 0 ? " {{printf \"%05d\" .Count}}\n" : "\n");
    }
    t += "{{range $i, $r := .Items}}\n";
    t += "item {{$i}}: {{.Name}} #{{.ID}} ({{.Label \"<\" \">\"}})\n";
    // The multiplier runs from 2 to 21 over the sections, so the scores differ from one section to
    // the next.
    t += "  price={{printf \"%.2f\" .Price}} score={{.Score " + std::to_string(s + 2) + "}}\n";
    t += "  {{if .Active}}active{{else}}inactive{{end}} tags={{range .Tags}}{{.}},{{end}} n={{len .Tags}}\n";
    t += "  owner={{.Owner.Name}}{{with .Owner}} ({{.Name}}){{end}} first={{index .Tags 0}}\n";
    // The trim marker removes the newline before it, so "big" and "first" land on the owner line.
    // The first big record is 502: 500 is not above the limit and 501, a multiple of 3, is
    // inactive.
    t += "  {{- if and .Active (gt .ID 500)}} big{{end}}{{if eq $i 0}} first{{end}}\n";
    // Trimming here too means a record ends without a newline; the one after the range action
    // starts each record on a new line.
    t += "{{- end}}\n";
    t += "owners:{{range $k, $o := .Owners}} {{$k}}={{$o.Name}}{{end}}\n";
    t += "end of section " + std::to_string(s) + "\n";
    t += "\n";
  }
  return t;
}

uint64_t Fnv1a(const std::string& s) {
  uint64_t hash = 14695981039346656037ull;
  // The bytes are read as unsigned because a sign-extended char would also flip the upper bits of
  // the hash. The multiplication wraps modulo 2^64.
  for (unsigned char c : s) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

struct Fixture {
  std::string path;
  std::unique_ptr<gotemplate::Template> tmpl;
  std::unique_ptr<Data> data;
  std::string expected;
};

// Built on first use and never freed. The untimed execution at the end fills expected, against
// which Go's output is checked.
Fixture& Shared() {
  static Fixture* fixture = [] {
    auto* f = new Fixture;
    const std::string text = MakeTemplate();
    char dir[] = "/tmp/gotemplate_bench_XXXXXX";
    if (mkdtemp(dir) == nullptr) std::abort();
    f->path = std::string(dir) + "/bench.tmpl";
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // ParseFile, and later the Go program, opens the path.
    std::ofstream(f->path) << text;
    auto parsed = gotemplate::Template::ParseFile(f->path);
    if (!parsed.ok()) {
      std::fprintf(stderr, "%s\n", parsed.error().message().c_str());
      std::abort();
    }
    f->tmpl = std::move(*parsed);
    f->data = MakeData();
    if (!f->tmpl->Execute(&f->expected, gotemplate::Value::Borrowed(f->data.get())).ok()) std::abort();
    return f;
  }();
  return *fixture;
}

void BM_Execute(benchmark::State& state) {
  Fixture& f = Shared();
  const gotemplate::Value data = gotemplate::Value::Borrowed(f.data.get());
  std::string out;
  for (auto _ : state) {
    // clear() keeps the capacity in practice, so later iterations do not pay for growing the
    // buffer again.
    out.clear();
    if (!f.tmpl->Execute(&out, data).ok()) state.SkipWithError("execution failed");
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * out.size()));
  state.counters["lines"] = 2000;
  state.counters["objects"] = 1000;
}
BENCHMARK(BM_Execute)->Unit(benchmark::kMillisecond);

// Go's time for the same work, measured by the Go program and reported as
// this benchmark's manual time, so both appear in one run.
void BM_GoTextTemplate(benchmark::State& state) {
  Fixture& f = Shared();
  const std::string command = std::string(GOTEMPLATE_BENCH_GO) + " " + f.path + " 20";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    state.SkipWithError("cannot run the Go program");
    return;
  }
  std::string report;
  std::array<char, 256> buf;
  while (fgets(buf.data(), buf.size(), pipe) != nullptr) report += buf.data();
  if (pclose(pipe) != 0) {
    state.SkipWithError(("the Go program failed: " + report).c_str());
    return;
  }
  long long ns = 0, bytes = 0;
  unsigned long long hash = 0;
  std::istringstream in(report);
  std::string key;
  // Reads the report as words, skipping unknown ones. A missing byte count stays 0 and fails the
  // comparison below.
  while (in >> key) {
    if (key == "ns_per_op") in >> ns;
    if (key == "bytes") in >> bytes;
    if (key == "fnv1a") in >> hash;
  }
  // Size and hash stand in for the text itself, which the Go program does not send back.
  if (bytes != static_cast<long long>(f.expected.size()) || hash != Fnv1a(f.expected)) {
    state.SkipWithError("Go's output differs from ours");
    return;
  }
  // Manual time is in seconds: 1500000 ns becomes 0.0015.
  for (auto _ : state) state.SetIterationTime(static_cast<double>(ns) * 1e-9);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
// Fixing one iteration keeps the library from calling the function again with larger counts, each
// call starting the Go program anew.
BENCHMARK(BM_GoTextTemplate)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
