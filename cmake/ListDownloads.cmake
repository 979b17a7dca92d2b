# Writes SITE/downloads.json: the size of each large file, for the progress bar, and a version that keeps a browser from
# mixing the files of two builds.
foreach(name emberfist.js emberfist.wasm content.tar)
  file(SIZE ${SITE}/${name} size)
  file(MD5 ${SITE}/${name} version)
  list(APPEND entries "\"${name}\": {\"size\": ${size}, \"version\": \"${version}\"}")
endforeach()
list(JOIN entries ",\n " entries)
file(WRITE ${SITE}/downloads.json "{${entries}}\n")
