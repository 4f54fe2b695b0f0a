#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

class xmlInterface;

namespace FuzzSupport {

// Starts a headless application whose data, config and cache folders lie in
// a temporary folder, so that nothing outside it is touched. Call once from
// LLVMFuzzerInitialize.
void startApplication(int *argc, char ***argv);
// The temporary folder of this run.
QString workDir();
// Writes bytes to a file in the temporary folder; returns its path.
QString writeFile(const QString &name, const uint8_t *data, size_t size);
// Makes the models known to the program, as its model list does.
void installModels(const QStringList &names);
// A profile file with two profiles whose keys carry the functions that run
// no outside program and start no thread.
bool createProfileFile(xmlInterface &xml, const QString &path);

} // namespace FuzzSupport
