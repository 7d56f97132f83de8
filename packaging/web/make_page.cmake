# Writes the page's service worker once the program is built: its cache is
# named after the contents of the page's files, so each new build replaces
# what browsers keep, and it knows each file's SHA-256, so that it keeps
# only what was built. Run with cmake -P, given PAGE (the page's folder),
# FILES (the page's files, ;-separated, index.html first) and TEMPLATE
# (kalvedo-sw.js.in).
set(digest "")
set(KALVEDO_WEB_FILES "")
foreach(file IN LISTS FILES)
  file(SHA256 "${PAGE}/${file}" one)
  string(APPEND digest "${one}")
  if(file STREQUAL "index.html")
    # The page is asked for by its folder's address too.
    string(APPEND KALVEDO_WEB_FILES "\n  \"./\": \"${one}\",")
  endif()
  string(APPEND KALVEDO_WEB_FILES "\n  \"${file}\": \"${one}\",")
endforeach()
string(SHA256 digest "${digest}")
string(SUBSTRING "${digest}" 0 16 KALVEDO_WEB_STAMP)
configure_file("${TEMPLATE}" "${PAGE}/kalvedo-sw.js" @ONLY)
