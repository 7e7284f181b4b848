/*
 * Decides from an entry's kind and name alone, without opening the file.
 */
#include "cmd/quillc/source_filter.h"

namespace quillc {

bool IsSourceFile(const gosyntax::DirEntry& entry) {
  if (entry.is_dir) return false;
  const std::string& name = entry.name;
  return !(name.size() > 7 && name.compare(name.size() - 7, 5, ".gen.") == 0);
}

}  // namespace quillc
