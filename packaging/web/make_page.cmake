# Writes the page's service worker once the program is built: its cache is
# named after the contents of the page's files, so each new build replaces
# what browsers keep. Run with cmake -P, given PAGE (the page's folder),
# FILES (the page's files, ;-separated) and TEMPLATE (kalvedo-sw.js.in).
set(digest "")
foreach(file IN LISTS FILES)
  file(SHA256 "${PAGE}/${file}" one)
  string(APPEND digest "${one}")
endforeach()
string(SHA256 digest "${digest}")
string(SUBSTRING "${digest}" 0 16 KALVEDO_WEB_STAMP)
set(KALVEDO_WEB_FILES "\"./\"")
foreach(file IN LISTS FILES)
  string(APPEND KALVEDO_WEB_FILES ", \"${file}\"")
endforeach()
configure_file("${TEMPLATE}" "${PAGE}/kalvedo-sw.js" @ONLY)
