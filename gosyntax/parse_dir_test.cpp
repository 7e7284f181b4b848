/*
 * Runs ParseDir on real files in a temporary directory made anew for each test. The tests cover
 * grouping and order, the first error ending the parse, the observer, entries that cannot be read
 * as source, and the text DumpPackage makes from the result.
 */
#include "gosyntax/parse_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gosyntax/dump.h"

namespace gosyntax {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty directory and removes it afterwards, so a test sees just the files it
// writes.
class ParseDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X characters in place, so this must be a writable array and not a
    // string literal.
    char templ[] = "/tmp/gosyntax_dir_XXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    dir_ = templ;
  }
  void TearDown() override { fs::remove_all(dir_); }
  void Write(const std::string& name, const std::string& text) {
    // Lets a name contain a directory, as "sub.go/x.go" does.
    fs::create_directories((fs::path(dir_) / name).parent_path());
    std::ofstream(fs::path(dir_) / name) << text;
  }
  std::string dir_;
};

TEST_F(ParseDirTest, GroupsFilesByPackageInNameOrder) {
  // Written before a.go, so that order of creation cannot pass for name order.
  Write("b.go", "package p\n");
  Write("a.go", "package p\n");
  Write("a_test.go", "package p_test\n");
  Write("notes.txt", "not go\n");
  Write("sub.go/x.go", "package sub\n");  // a directory named like a file
  Write("p_registrable.gen.go", "package p\n");
  FileSet fset;
  auto filter = [](const DirEntry& e) {
    // Compares the five characters that start seven from the end. "p_registrable.gen.go" has 20
    // characters, so they start at index 13 and match. The size test comes first because a shorter
    // name would make the subtraction wrap around.
    return !e.is_dir && !(e.name.size() > 7 && e.name.compare(e.name.size() - 7, 5, ".gen.") == 0);
  };
  base::Result<PackageTable> pkgs = ParseDir(fset, dir_, filter);
  ASSERT_TRUE(pkgs.ok()) << pkgs.error().message();
  // Just p and p_test: the file inside sub.go is not visited, so there is no package sub.
  ASSERT_EQ(pkgs->size(), 2u);
  const Package& p = pkgs->at("p");
  EXPECT_EQ(p.Name, "p");
  std::vector<std::string> paths;
  for (const auto& [path, file] : p.Files) paths.push_back(path);
  // The text file and the generated one are missing, and the order is by path.
  EXPECT_EQ(paths, (std::vector<std::string>{dir_ + "/a.go", dir_ + "/b.go"}));
  EXPECT_EQ(pkgs->at("p_test").Files.size(), 1u);
  // Files were read in name order, so their positions come in that order too.
  EXPECT_LT(p.Files.at(dir_ + "/a.go")->Package, pkgs->at("p_test").Files.begin()->second->Package);
}

// No entries is a success with an empty table, not an error. The null filter lets everything
// through.
TEST_F(ParseDirTest, EmptyDirectoryGivesNoPackages) {
  FileSet fset;
  base::Result<PackageTable> pkgs = ParseDir(fset, dir_, nullptr);
  ASSERT_TRUE(pkgs.ok());
  EXPECT_TRUE(pkgs->empty());
}

TEST_F(ParseDirTest, FirstBrokenFileFailsTheWhole) {
  Write("a.go", "package p\n");
  Write("b.go", "package p\nfunc {\n");
  // Broken as well, but it sorts after b.go, so its error must not be the one reported.
  Write("c.go", "package p\nvar\n");
  FileSet fset;
  base::Result<PackageTable> pkgs = ParseDir(fset, dir_, nullptr);
  ASSERT_FALSE(pkgs.ok());
  EXPECT_EQ(pkgs.error().message(), dir_ + "/b.go:2:6: expected 'IDENT', found '{'");
}

TEST_F(ParseDirTest, ObserverSeesEachParsedFileInOrder) {
  Write("b.go", "package p\n");
  Write("a.go", "package p\n");
  Write("c_test.go", "package p_test\n");
  // Fails to parse, with e.go behind it to show that nothing further is observed.
  Write("d.go", "package p\nfunc {\n");
  Write("e.go", "package p\n");
  FileSet fset;
  std::vector<std::string> seen;
  base::Result<PackageTable> pkgs = ParseDir(fset, dir_, nullptr, [&](const std::string& path, const File& file) {
    // Cuts off the directory and the slash after it, which leaves "a.go:p" for the first file.
    seen.push_back(path.substr(dir_.size() + 1) + ":" + std::string(file.Name->Name()));
  });
  // The broken file stops the parse: files before it were seen, none after.
  ASSERT_FALSE(pkgs.ok());
  EXPECT_EQ(seen, (std::vector<std::string>{"a.go:p", "b.go:p", "c_test.go:p_test"}));

  // With the broken file gone, four files remain: a.go, b.go, c_test.go and e.go.
  fs::remove(fs::path(dir_) / "d.go");
  std::vector<const File*> trees;
  // Keeps the addresses, to compare them with the table's own pointers below.
  pkgs = ParseDir(fset, dir_, nullptr, [&](const std::string&, const File& file) { trees.push_back(&file); });
  ASSERT_TRUE(pkgs.ok());
  ASSERT_EQ(trees.size(), 4u);
  EXPECT_EQ(trees[0], pkgs->at("p").Files.at(dir_ + "/a.go"));  // the trees the table holds
  // Index 3 is the fourth file in name order, even though c_test.go before it went to another
  // package.
  EXPECT_EQ(trees[3], pkgs->at("p").Files.at(dir_ + "/e.go"));
}

// The directory itself cannot be opened, so the message names it and not a file.
TEST_F(ParseDirTest, UnreadableDirectoryGivesTheSystemsReason) {
  FileSet fset;
  base::Result<PackageTable> pkgs = ParseDir(fset, dir_ + "/missing", nullptr);
  ASSERT_FALSE(pkgs.ok());
  EXPECT_EQ(pkgs.error().message(), "open " + dir_ + "/missing: no such file or directory");
}

TEST_F(ParseDirTest, FifoOrDeviceIsRefusedWithoutWaiting) {
  // Opening a FIFO for reading waits for a writer; the parse must not.
  ASSERT_EQ(mkfifo((dir_ + "/fifo.go").c_str(), 0644), 0);
  FileSet fset;
  base::Result<PackageTable> pkgs = ParseDir(fset, dir_, nullptr);
  ASSERT_FALSE(pkgs.ok());
  EXPECT_EQ(pkgs.error().message(), "open " + dir_ + "/fifo.go: not a regular file");

  // Has to go first: fifo.go sorts before zero.go and would end the second parse with its own
  // error.
  fs::remove(dir_ + "/fifo.go");
  // The check follows the link and sees the device behind it.
  fs::create_symlink("/dev/zero", dir_ + "/zero.go");  // would read forever
  pkgs = ParseDir(fset, dir_, nullptr);
  ASSERT_FALSE(pkgs.ok());
  EXPECT_EQ(pkgs.error().message(), "open " + dir_ + "/zero.go: not a regular file");
}

TEST_F(ParseDirTest, DumpShowsTheTreeWithPositions) {
  Write("a.go", "// Doc.\npackage p\n\nvar x = T{1}\n");
  FileSet fset;
  base::Result<PackageTable> pkgs = ParseDir(fset, dir_, nullptr);
  ASSERT_TRUE(pkgs.ok());
  std::string dump = DumpPackage(fset, pkgs->at("p"));
  const std::string file = dir_ + "/a.go";
  const std::string want =
      "     0  *ast.Package {\n"
      "     1  .  Name: \"p\"\n"
      "     2  .  Files: map[string]*ast.File (len = 1) {\n"
      "     3  .  .  \"" + file + "\": *ast.File {\n"
      "     4  .  .  .  Doc: *ast.CommentGroup {\n"
      "     5  .  .  .  .  List: []*ast.Comment (len = 1) {\n"
      "     6  .  .  .  .  .  0: *ast.Comment {\n"
      "     7  .  .  .  .  .  .  Slash: " + file + ":1:1\n"
      "     8  .  .  .  .  .  .  Text: \"// Doc.\"\n"
      "     9  .  .  .  .  .  }\n"
      "    10  .  .  .  .  }\n"
      "    11  .  .  .  }\n"
      "    12  .  .  .  Package: " + file + ":2:1\n"
      "    13  .  .  .  Name: *ast.Ident {\n"
      "    14  .  .  .  .  NamePos: " + file + ":2:9\n"
      "    15  .  .  .  .  Name: \"p\"\n"
      "    16  .  .  .  }\n"
      "    17  .  .  .  Decls: []ast.Decl (len = 1) {\n"
      "    18  .  .  .  .  0: *ast.GenDecl {\n"
      "    19  .  .  .  .  .  TokPos: " + file + ":4:1\n"
      "    20  .  .  .  .  .  Tok: var\n"
      "    21  .  .  .  .  .  Specs: []ast.Spec (len = 1) {\n"
      "    22  .  .  .  .  .  .  0: *ast.ValueSpec {\n"
      "    23  .  .  .  .  .  .  .  Names: []*ast.Ident (len = 1) {\n"
      "    24  .  .  .  .  .  .  .  .  0: *ast.Ident {\n"
      "    25  .  .  .  .  .  .  .  .  .  NamePos: " + file + ":4:5\n"
      "    26  .  .  .  .  .  .  .  .  .  Name: \"x\"\n"
      "    27  .  .  .  .  .  .  .  .  }\n"
      "    28  .  .  .  .  .  .  .  }\n"
      "    29  .  .  .  .  .  .  .  Values: []ast.Expr (len = 1) {\n"
      "    30  .  .  .  .  .  .  .  .  0: *ast.CompositeLit {\n"
      "    31  .  .  .  .  .  .  .  .  .  Type: *ast.Ident {\n"
      "    32  .  .  .  .  .  .  .  .  .  .  NamePos: " + file + ":4:9\n"
      "    33  .  .  .  .  .  .  .  .  .  .  Name: \"T\"\n"
      "    34  .  .  .  .  .  .  .  .  .  }\n"
      "    35  .  .  .  .  .  .  .  .  .  Lbrace: " + file + ":4:10\n"
      "    36  .  .  .  .  .  .  .  .  .  Elts: []ast.Expr (len = 1) {\n"
      "    37  .  .  .  .  .  .  .  .  .  .  0: *ast.BasicLit {\n"
      "    38  .  .  .  .  .  .  .  .  .  .  .  ValuePos: " + file + ":4:11\n"
      "    39  .  .  .  .  .  .  .  .  .  .  .  Kind: INT\n"
      "    40  .  .  .  .  .  .  .  .  .  .  .  Value: \"1\"\n"
      "    41  .  .  .  .  .  .  .  .  .  .  }\n"
      "    42  .  .  .  .  .  .  .  .  .  }\n"
      "    43  .  .  .  .  .  .  .  .  .  Rbrace: " + file + ":4:12\n"
      "    44  .  .  .  .  .  .  .  .  .  Incomplete: false\n"
      "    45  .  .  .  .  .  .  .  .  }\n"
      "    46  .  .  .  .  .  .  .  }\n"
      "    47  .  .  .  .  .  .  }\n"
      "    48  .  .  .  .  .  }\n"
      "    49  .  .  .  .  }\n"
      "    50  .  .  .  }\n"
      "    51  .  .  .  Comments: []*ast.CommentGroup (len = 1) {\n"
      "    52  .  .  .  .  0: *(obj @ 4)\n"
      "    53  .  .  .  }\n"
      "    54  .  .  }\n"
      "    55  .  }\n"
      "    56  }\n";
  EXPECT_EQ(dump, want);
}

}  // namespace
}  // namespace gosyntax
