max x1
st
  c1: x1 <= 2
  c2: x1 <= 2
end
Pivots
x1 e2 optimal
