# Writes the site's service worker (cmake -P, run by web.cmake after the
# site is built): the template web/service_worker.js with the list of the
# site's files and a version made of their contents, so that any change of
# the site changes sw.js and visitors' browsers take the new files.
#   cmake -DSITE=DIR -DTEMPLATE=FILE "-DFILES=a;b;..." -P web_service_worker.cmake
set(digests "")
set(quoted "'./'")
foreach(file ${FILES})
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
  string(APPEND quoted ", '${file}'")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 GALILEAN_SITE_VERSION)
set(GALILEAN_SITE_FILES "${quoted}")
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
