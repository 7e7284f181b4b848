#ifndef QUILLON_CMD_QUILLC_BUILD_INFO_H_
#define QUILLON_CMD_QUILLC_BUILD_INFO_H_

namespace quillc {

// Identification of this build, stamped when the tool is built.
struct BuildInfo {
  const char* version;  // e.g. "v0.1.1"
  const char* commit;   // short commit of the checkout, or "unknown"
  const char* date;     // e.g. "2021-12-17T21:58:33+0100"
  const char* builder;  // e-mail style identity of whoever built the tool
};

const BuildInfo& GetBuildInfo();

}  // namespace quillc

#endif  // QUILLON_CMD_QUILLC_BUILD_INFO_H_
