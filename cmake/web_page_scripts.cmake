# Copies the page's scripts into the site without their comment lines
# (cmake -P, run by web.cmake): a line whose first text is "//" is dropped,
# everything else stays as written. The comments are a third of the page's
# weight, and visitors download every byte.
#   cmake "-DSCRIPTS=a.js;b.js;..." -DDESTINATION=DIR -P web_page_scripts.cmake
foreach(script ${SCRIPTS})
  file(READ ${script} text)
  string(REGEX REPLACE "\n[ \t]*//[^\n]*" "" text "\n${text}")
  string(SUBSTRING "${text}" 1 -1 text)
  get_filename_component(name ${script} NAME)
  file(WRITE ${DESTINATION}/${name} "${text}")
endforeach()
